// Every window the main window and the hub open, on a file of long values, on a 1024×768 screen:
// no caption, header, amount, date, count or code may be cut, and no window may be larger than the screen.
#include "AppFixture.h"
#include "DataSetModel.h"
#include "MainForm.h"
#include "Navigation.h"
#include "Skin.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace pelm::test {
namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------- a file of long values

const QDate kToday(2026, 6, 15);  // the scripted clock's day
constexpr int kRows = 20;

QString pick(const char* const* list, int count, int i)
{
    return u8(list[i % count]);
}

QString personName(int i)
{
    static const char* const names[] = {"欧阳晓雪", "司马长风", "上官婉儿", "诸葛明亮", "慕容秋水", "皇甫嘉怡", "东方明珠",
                                        "令狐冲霄", "尉迟嘉禾", "端木思源", "长孙无忌", "公孙青云", "夏侯雨涵", "宇文天佑",
                                        "独孤紫嫣", "南宫博远", "西门吹雪", "轩辕浩然", "百里千寻", "钟离梦瑶"};
    return pick(names, 20, i);
}

QString staffName(int i)
{
    // Six people do most of the work, so the busiest have several rows in every list.
    return personName(i % 6);
}

QString packageName(int i)
{
    static const char* const styles[] = {"韩式唯美", "欧式宫廷", "海景旅拍", "中式古典", "森系清新"};
    static const char* const grades[] = {"至尊", "豪华", "经典", "精选"};
    return u8(styles[i % 5]) + u8("婚纱摄影") + u8(grades[(i / 5) % 4]) + u8("套系");
}

QString goodsName(int i)
{
    static const char* const kinds[] = {"水晶相册", "实木油画框", "纯银相框", "真皮影集", "欧式台历"};
    static const char* const sizes[] = {"三十寸加厚版", "二十四寸典藏版", "十八寸豪华版", "十二寸精装版"};
    return u8(kinds[i % 5]) + u8(sizes[(i / 5) % 4]);
}

QString longAddress(int i)
{
    return u8("广东省深圳市南山区粤海街道科技园南区高新南七道数字技术园B2栋%1单元%2室").arg(i % 9 + 1).arg(1801 + i);
}

bool isStaffColumn(const QString& c)
{
    static const QSet<QString> roles = {u8("门市人员"), u8("服务人员"), u8("摄影师"), u8("摄影助理"), u8("化妆师"), u8("化妆助理"),
                                        u8("数码美工"), u8("美工助理"), u8("制单人"), u8("二次制单"), u8("拍照收款人"), u8("选片收款人"),
                                        u8("负责人"), u8("推荐人员"), u8("审核人"), u8("操作人员"), u8("员工姓名"), u8("门市小姐"),
                                        u8("摄像师"), u8("经手人"), u8("接待人员"), u8("导入片"), u8("粗选"), u8("调色"), u8("核对"),
                                        u8("选片"), u8("美工"), u8("装裱"), u8("验收"), u8("姓名")};
    return roles.contains(c) || c.endsWith(u8("人员")) || c.endsWith(u8("师"));
}

// The value a column holds in row i: the same column name gives the same value in every table, so the
// rows of one order, its goods, payments and staff join up.
QVariant longValue(const QString& table, const QString& c, ColumnKind kind, int i)
{
    const QDate day = kToday.addDays(QList<int>{0, -2, 3, 0, -9, 12, -1, 0, -20, 5}[i % 10]);
    switch (kind) {
    case ColumnKind::Boolean:
        return (i + int(qHash(c) % 4)) % 4 != 0;
    case ColumnKind::Date:
        if (c.contains(u8("出生")) || c.contains(u8("生日")))
            return day.addYears(-28);
        return day;
    case ColumnKind::DateTime:
        return QDateTime(day, QTime(18, 45, 59));
    case ColumnKind::Money: {
        // Every fifth row an eight-digit amount with cents; four of them together still have eight digits.
        static const double big[] = {12345678.90, 10041103.55, 20482048.48, 13572468.24};
        return i % 5 == 0 ? big[i / 5 % 4] : 100000.07 + i * 12345.67;
    }
    case ColumnKind::Real:
        return 12345.5 + i;
    case ColumnKind::Integer:
        return QList<int>{1, 12, 120, 2, 999, 3, 36, 8, 1200, 5}[i % 10];
    default:
        break;
    }
    if (c == u8("业绩项目"))
        return i % 2 ? u8("二次业绩") : u8("一次业绩");
    if (c == u8("交款项目"))
        return QList<QString>{u8("预约收款"), u8("拍照收款"), u8("选片收款"), u8("取件收款"), u8("商品补款"), u8("套系补款")}[i % 6];
    if (c == u8("客户编号"))
        return QStringLiteral("KH%1").arg(1000001 + i);
    if (c.contains(u8("会员")) || c.contains(u8("卡号")))
        return QString::number(6688000001LL + i);
    if (c == u8("手工编号"))
        return QStringLiteral("SG-2026-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    if (c.contains(u8("商品编号")) || c.contains(u8("婚纱编号")))
        return QStringLiteral("SP%1").arg(200001 + i);
    if (c.contains(u8("身份证")))
        return QStringLiteral("44030519880912%1").arg(1001 + i * 37).left(17) + (i % 3 == 0 ? QStringLiteral("X") : QStringLiteral("7"));
    if (c.contains(u8("手机")))
        return QStringLiteral("1390571%1").arg(2001 + i * 13, 4, 10, QLatin1Char('0'));
    if (c.contains(u8("电话")))
        return QStringLiteral("0755-8765%1").arg(1001 + i * 17, 4, 10, QLatin1Char('0'));
    if (c.contains(u8("地址")) || c.contains(u8("单位")))
        return longAddress(i);
    if (c == u8("套系名称"))
        return packageName(i);
    if (c == u8("商品名称"))
        return goodsName(i);
    if (c.contains(u8("女宾")) || c.contains(u8("男宾")) || c == u8("客户姓名") || c == u8("会员姓名"))
        return personName(i + (c.contains(u8("男宾")) ? 7 : 0));
    if (isStaffColumn(c))
        return table == u8("员工信息") ? personName(i) : staffName(i);
    if (c.contains(u8("备注")) || c.contains(u8("意见")) || c.contains(u8("建议")) || c.contains(u8("需求")))
        return u8("新娘希望外景安排在海边日落时分，内景以白色简约风格为主，请提前一周电话确认档期%1").arg(i + 1);
    return c + QString::number(i + 1);
}

// Twenty rows in every table but the operators, their rights and the studio's own record.
void FillWithLongValues(TestDb& db)
{
    static const QSet<QString> kept = {u8("操作人员"), u8("工作人员操作权限"), u8("操作权限集合表"), u8("用户信息"), u8("贵宾条件"),
                                       u8("sqlite_sequence")};
    const std::vector<Record> tables =
        db.dm().allOf(QStringLiteral("select [name] from sqlite_master where type='table' order by [name]"));
    Transaction tx(db.conn());
    for (const Record& t : tables) {
        const QString table = t.text(QStringLiteral("name"));
        if (kept.contains(table))
            continue;
        DataSet probe(&db.conn(), QStringLiteral("walkProbe"), QStringLiteral("select * from [%1]").arg(table));
        probe.open();
        for (int i = 0; i < kRows; ++i) {
            Params row;
            for (int c = 0; c < probe.fieldCount(); ++c) {
                const QString name = probe.fieldName(c);
                if (name == u8("编号") && probe.columnKind(c) == ColumnKind::Integer)
                    continue;  // the row's own number
                row.push_back({name, longValue(table, name, probe.columnKind(c), i)});
            }
            db.dm().insert(table, row);
        }
    }
    // Every order booked; a third of them picked up, the others open at one step or another.
    db.dm().exec(QStringLiteral("update [摄影流程] set [预约]=1, [拍照]=([编号]%4<>1), [选片]=([编号]%4>=2), [取件]=([编号]%4=3)"));
    tx.commit();
}

// ---------------------------------------------------------------- what is measured

enum class What { Caption, Label, Header, Value, FreeText, Window, Columns };

const char* whatName(What w)
{
    switch (w) {
    case What::Caption: return "caption";
    case What::Label: return "label";
    case What::Header: return "header";
    case What::Value: return "value";
    case What::FreeText: return "free text";
    case What::Window: return "window";
    case What::Columns: return "columns";
    }
    return "";
}

struct Cut {
    QString window;   // the key it was opened by, or the class name of a window opened from it
    QString control;  // objectName, "grid / column" for grids, the caption of an unnamed label
    What what;
    QString detail;
};

// A cut the walk accepts, and why. "*" matches any window or control.
struct Exception {
    const char* window;
    const char* control;
    What what;
    const char* why;
};

const Exception kExceptions[] = {
    {"*", "*", What::FreeText, "free text (names, packages, goods, addresses, remarks) may end in …; the column keeps its width"},
    {"TwwcjcxForm", "DBGrid1", What::Columns, "the two lists of unfinished goods share the window in a splitter the clerk drags; each scrolls sideways"},
    {"TwwcjcxForm", "DBGrid2", What::Columns, "the two lists of unfinished goods share the window in a splitter the clerk drags; each scrolls sideways"},
};

bool matches(const char* pattern, const QString& value)
{
    return QString::fromUtf8(pattern) == QStringLiteral("*") || QString::fromUtf8(pattern) == value;
}

QString plainCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The width a push button needs for its caption (and icon) inside the skin's border and padding.
int neededWidth(const QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    int content = b->fontMetrics().horizontalAdvance(plainCaption(b->text()));
    if (!opt.icon.isNull())
        content += opt.iconSize.width() + 4;
    return content + (b->width() - contents.width());
}

bool holdsChinese(const QString& s)
{
    for (QChar ch : s)
        if (ch.unicode() > 0x2000)
            return true;
    return false;
}

QString controlName(const QWidget* w, const QString& text)
{
    return w->objectName().isEmpty() ? QStringLiteral("「%1」").arg(text) : w->objectName();
}

// The width a column title needs inside the skin's padding of the header section.
int headerWidth(const QHeaderView* header, int section, const QString& title)
{
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, 200, header->height());
    opt.section = section;
    opt.text = title;
    opt.orientation = Qt::Horizontal;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    return header->fontMetrics().horizontalAdvance(title) + (opt.rect.width() - label.width());
}

// The widths a grid column's cell needs for one display text, as the grid's delegate lays it out.
int cellWidth(const QTableView* v, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.font = v->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.widget = v;
    opt.textElideMode = v->textElideMode();
    opt.decorationSize = QSize(16, 16);
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return v->itemDelegateForIndex(index)->sizeHint(opt, index).width();
}

void fillPage(QWidget* page);

class Walk {
public:
    std::vector<Cut> cuts;
    QSet<QString> nestedSeen;  // windows opened from another, walked once

    void found(const QString& window, const QString& control, What what, const QString& detail)
    {
        const QString key = window + QLatin1Char('|') + control + QLatin1Char('|') + QString::number(int(what));
        if (keys_.contains(key))
            return;
        keys_.insert(key);
        cuts.push_back({window, control, what, detail});
    }

    // Looks at what the window shows now, then at each page of each page control.
    void inspect(QWidget* window, const QString& name)
    {
        window->show();
        QApplication::processEvents();
        const QRect screen = window->screen()->availableGeometry();
        if (window->width() > screen.width() || window->height() > screen.height())
            found(name, window->metaObject()->className(), What::Window,
                  QStringLiteral("%1×%2 on a %3×%4 screen").arg(window->width()).arg(window->height()).arg(screen.width()).arg(screen.height()));
        fillPage(window);
        look(window, name);
        walkPages(window, window, name);
    }

private:
    // Every page of every page control within `inside`, pages within pages too.
    void walkPages(QWidget* window, QWidget* inside, const QString& name)
    {
        for (QTabWidget* tabs : inside->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(window) || tabs->parentWidget() == nullptr)
                continue;
            // Only the page controls directly within `inside`: deeper ones are walked from their page.
            QWidget* up = tabs->parentWidget();
            while (up && up != inside && !qobject_cast<QTabWidget*>(up))
                up = up->parentWidget();
            if (up != inside)
                continue;
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                if (page != shown) {
                    fillPage(tabs->widget(page));
                    look(window, name);
                }
                walkPages(window, tabs->widget(page), name);
            }
            tabs->setCurrentIndex(shown);
        }
    }

    void look(QWidget* window, const QString& name)
    {
        // Nothing a clerk reads or presses lies past the window's edges.
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(window) || !(qobject_cast<QPushButton*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)
                                             || qobject_cast<QComboBox*>(c) || qobject_cast<QTableView*>(c)))
                continue;
            const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
            if (!window->rect().contains(at))
                found(name, controlName(c, c->property("text").toString()), What::Window,
                      QStringLiteral("lies at %1,%2 %3×%4 in a window of %5×%6")
                          .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(window->width()).arg(window->height()));
        }
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(window) || b->text().isEmpty())
                continue;
            const int need = neededWidth(b);
            if (need > b->width())
                found(name, controlName(b, b->text()), What::Caption,
                      QStringLiteral("「%1」 needs %2 px, has %3").arg(b->text()).arg(need).arg(b->width()));
        }
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QPushButton*>(b) || !(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
                continue;
            if (!b->isVisibleTo(window) || b->text().isEmpty())
                continue;
            const int need = b->sizeHint().width();
            if (need > b->width())
                found(name, controlName(b, b->text()), What::Caption,
                      QStringLiteral("「%1」 needs %2 px, has %3").arg(b->text()).arg(need).arg(b->width()));
        }
        // A field's hint shows whole while the field is empty.
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(window) || !e->text().isEmpty() || e->placeholderText().isEmpty())
                continue;
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
            const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 4;  // 2 px each side
            const int need = e->fontMetrics().horizontalAdvance(e->placeholderText());
            if (need > room)
                found(name, controlName(e, e->placeholderText()), What::Label,
                      QStringLiteral("hint 「%1」 needs %2 px, has %3").arg(e->placeholderText()).arg(need).arg(room));
        }
        // A page control shows every page's caption; scroll arrows would hide the last ones.
        for (QTabBar* t : window->findChildren<QTabBar*>()) {
            if (t->isVisibleTo(window) && t->sizeHint().width() > t->width())
                found(name, controlName(t->parentWidget(), t->tabText(t->count() - 1)), What::Caption,
                      QStringLiteral("the %1 page captions need %2 px, have %3").arg(t->count()).arg(t->sizeHint().width()).arg(t->width()));
        }
        for (QLabel* l : window->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(window) || l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            if (l->wordWrap()) {
                // A label that wraps may break its lines, as long as all of them fit in its height.
                const int need = l->heightForWidth(l->width());
                if (need > l->height())
                    found(name, controlName(l, l->text()), What::Label,
                          QStringLiteral("「%1」 needs %2 px of height, has %3").arg(l->text()).arg(need).arg(l->height()));
                continue;
            }
            const QSize need = l->sizeHint();
            if (need.width() > l->width())
                found(name, controlName(l, l->text()), What::Label,
                      QStringLiteral("「%1」 needs %2 px, has %3").arg(l->text()).arg(need.width()).arg(l->width()));
        }
        for (QTableView* v : window->findChildren<QTableView*>())
            if (v->isVisibleTo(window) && v->model())
                lookAtGrid(v, name);
    }

    void lookAtGrid(QTableView* v, const QString& name)
    {
        const QAbstractItemModel* model = v->model();
        const auto* dsModel = qobject_cast<const DataSetModel*>(model);
        const QHeaderView* header = v->horizontalHeader();
        const QString grid = v->objectName().isEmpty() ? QStringLiteral("grid") : v->objectName();
        // A short list (up to eight columns) shows them all side by side; a longer one may scroll sideways.
        int shown = 0, total = 0;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!v->isColumnHidden(c) && v->columnWidth(c) > 0)
                ++shown, total += v->columnWidth(c);
        const int room = v->viewport()->width();
        if (shown <= 8 && total > room)
            found(name, grid, What::Columns,
                  QStringLiteral("%1 columns need %2 px, the grid shows %3").arg(shown).arg(total).arg(room));
        for (int c = 0; c < model->columnCount(); ++c) {
            if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
                continue;
            const int width = v->columnWidth(c);
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            const QString control = grid + QStringLiteral(" / ") + title;
            if (!header->isHidden()) {
                const int need = headerWidth(header, c, title);
                if (need > width)
                    found(name, control, What::Header, QStringLiteral("needs %1 px, has %2").arg(need).arg(width));
            }
            const ColumnKind kind = dsModel && dsModel->dataSet() ? dsModel->dataSet()->columnKind(c) : ColumnKind::Unknown;
            if (kind == ColumnKind::Boolean)
                continue;
            const bool typed = kind == ColumnKind::Money || kind == ColumnKind::Date || kind == ColumnKind::DateTime
                               || kind == ColumnKind::Integer || kind == ColumnKind::Real;
            int widestWhole = 0, widestFree = 0;
            QString wholeText, freeText;
            // An amount or a date column is wide enough for the longest the studio writes, rows or none.
            const QString longest = kind == ColumnKind::Money ? QStringLiteral("88888888.88")
                                    : kind == ColumnKind::Date ? QStringLiteral("2026-12-28")
                                    : kind == ColumnKind::DateTime ? QStringLiteral("2026-12-28 23:59:59") : QString();
            if (!longest.isEmpty()) {
                const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
                widestWhole = v->fontMetrics().horizontalAdvance(longest) + 2 * margin;
                wholeText = longest;
            }
            for (int r = 0; r < qMin(model->rowCount(), kRows); ++r) {
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const int need = cellWidth(v, index);
                if (typed || !holdsChinese(text)) {
                    if (need > widestWhole)
                        widestWhole = need, wholeText = text;
                } else if (need > widestFree) {
                    widestFree = need, freeText = text;
                }
            }
            if (widestWhole > width)
                found(name, control, What::Value, QStringLiteral("「%1」 needs %2 px, has %3").arg(wholeText).arg(widestWhole).arg(width));
            if (widestFree > width)
                found(name, control, What::FreeText, QStringLiteral("「%1」 needs %2 px, has %3").arg(freeText).arg(widestFree).arg(width));
        }
    }

    QSet<QString> keys_;
};

// What a clerk does first in a window that shows nothing until asked: load an order by its card (and
// open the dialogs that work on it, which fill their lists then), or press the buttons that fill the
// lists (done on every page). The windows these open are walked too.
using Step = std::function<void(QWidget* window)>;

void click(QWidget* window, const char* button)
{
    if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button)))
        b->click();
    QApplication::processEvents();
}

void typeInto(QWidget* window, const char* edit, const QString& text)
{
    if (auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(edit)))
        e->setText(text);
}

// Order 2 of the file: shot and selected, not yet picked up.
const QString kOpenCard = QStringLiteral("6688000002");

void loadOpenOrder(QWidget* w)
{
    typeInto(w, "Edit1", kOpenCard);
    click(w, "BitBtn1");
    const auto* goods = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    EXPECT_TRUE(goods && goods->model() && goods->model()->rowCount() > 0) << "no order loaded in " << w->metaObject()->className();
}

const std::map<QString, Step>& firstSteps()
{
    static const std::map<QString, Step> steps = {
        // The shoot and the selection window: the order, then the dialogs that work on it.
        {QStringLiteral("TpzForm"), [](QWidget* w) {
             loadOpenOrder(w);
             for (const char* b : {"BitBtn6", "BitBtn12", "BitBtn3", "BitBtn2", "BitBtn5", "BitBtn8"})
                 click(w, b);  // 消费累积 客户状态 服务人员 套系补款 商品补款 更换套系
         }},
        {QStringLiteral("TxpForm"), [](QWidget* w) {
             loadOpenOrder(w);
             for (const char* b : {"BitBtn5", "BitBtn6", "BitBtn3", "BitBtn4"})
                 click(w, b);  // 消费累积 客户状态 选片收款 商品补款
         }},
        {QStringLiteral("ThqForm"), loadOpenOrder},
        {QStringLiteral("TqjForm"), [](QWidget* w) { loadOpenOrder(w); click(w, "BitBtn4"); click(w, "BitBtn5"); }},  // 客户状态 满意度调查
        {QStringLiteral("TshddForm"), [](QWidget* w) {
             typeInto(w, "Edit1", kOpenCard);
             click(w, "BitBtn2");
             if (auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboBox1")); box && box->count() > 0)
                 emit box->activated(0);
             QApplication::processEvents();
         }},
    };
    return steps;
}

// The buttons that fill a page's lists for the period or the conditions it opened with.
void fillPage(QWidget* page)
{
    static const QSet<QString> fillers = {u8("开始统计"), u8("统计"), u8("查询"), u8("开始查询"), u8("开始审核")};
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isVisibleTo(page->window()) && b->isEnabled() && fillers.contains(b->text())) {
            b->click();
            QApplication::processEvents();
        }
}

class WindowWalk : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        qApp->setStyleSheet(ProgramStyleSheet());
        FillWithLongValues(db);
    }
    void TearDown() override
    {
        ui.anyModal = nullptr;
        qApp->setStyleSheet(QString());
        AppTest::TearDown();
    }
};

TEST_F(WindowWalk, EveryWindowShowsItsTextWholeOnASmallScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->availableGeometry().size(), QSize(1024, 768)) << "the walk runs on a 1024×768 screen";

    Walk walk;
    // The main window as the log-in shows it: over the whole screen.
    mainForm()->setGeometry(screen->availableGeometry());
    walk.inspect(mainForm(), QStringLiteral("TmainForm"));

    QStringList keys;
    for (const NavItem& item : NavigationTable())
        if (!item.target.isEmpty() && !keys.contains(item.target))
            keys << item.target;
    for (const QString& key : keys) {
        bool opened = false;
        ui.anyModal = [&](QDialog* d) {
            const QString cls = QString::fromLatin1(d->metaObject()->className()).section(QStringLiteral("::"), -1);
            if (!opened) {
                opened = true;
                const auto step = firstSteps().find(key);
                if (step != firstSteps().end())
                    step->second(d);
                walk.inspect(d, key);
            } else if (!walk.nestedSeen.contains(cls)) {
                walk.nestedSeen.insert(cls);
                walk.inspect(d, cls);
            }
            d->hide();
            return int(QDialog::Rejected);
        };
        openTarget(key, mainForm());
        QApplication::processEvents();
        EXPECT_TRUE(opened) << key.toStdString() << " opened no window; said: " << ui.lastText().toStdString();
    }

    // The windows that only other windows open (goods pickers, payment and entry dialogs), as they are
    // made: their captions, titles and sizes.
    ui.anyModal = [&](QDialog* d) {
        d->hide();
        return int(QDialog::Rejected);
    };
    for (const QString& cls : BuiltWindows()) {
        QWidget* w = createWindow(cls);
        if (!w || walk.nestedSeen.contains(cls) || keys.contains(cls) || w == mainForm() || !qobject_cast<QDialog*>(w))
            continue;
        walk.inspect(w, cls);
        w->hide();
    }

    std::vector<bool> used(std::size(kExceptions), false);
    QStringList unexplained;
    for (const Cut& cut : walk.cuts) {
        bool excused = false;
        for (std::size_t e = 0; e < std::size(kExceptions); ++e)
            if (kExceptions[e].what == cut.what && matches(kExceptions[e].window, cut.window)
                && matches(kExceptions[e].control, cut.control)) {
                used[e] = excused = true;
            }
        if (!excused)
            unexplained << QStringLiteral("%1  %2  %3: %4").arg(cut.window, cut.control, QString::fromLatin1(whatName(cut.what)), cut.detail);
    }
    EXPECT_TRUE(unexplained.isEmpty()) << unexplained.size() << " cut:\n" << unexplained.join(QLatin1Char('\n')).toStdString();
    for (std::size_t e = 0; e < std::size(kExceptions); ++e)
        EXPECT_TRUE(used[e]) << "exception no longer needed: " << kExceptions[e].window << " " << kExceptions[e].control;
}

} // namespace
} // namespace pelm::test
