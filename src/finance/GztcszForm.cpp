/*
 * Edits how staff commission is worked out: a choice between two modes, a table of rates by
 * amount, and a table of rates by employee. Each table has its own page, dataset and add/edit
 * flag, and the two pages follow the same pattern of load, check, store and reread. Prepare fills
 * everything before the window is shown, and FormClose closes both datasets afterwards. The mode
 * is saved by its own button, independently of the pages.
 */
#include "GztcszForm.h"

#include "CommissionSettings.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TgztcszForm, gztcszForm)

namespace {

const QString kKey = QStringLiteral("编号");
const QString kRate1 = QStringLiteral("一次业绩提成");
const QString kRate2 = QStringLiteral("二次业绩提成");
const QList<int> kWidths{0, 90, 90, 90};


// The list read again, on the row with that key, else on the row at that place.
void reloadAt(DataSet& ds, qint64 key, int fallbackRow)
{
    // The reread comes first because both the key search and the record count must see the stored
    // changes.
    ds.requery();
    // A negative key skips the search. The fallback is held within the list: after deleting row 4
    // of rows 0 to 4, min(4, 3) gives row 3. On an empty list min(0, -1) gives -1, which max
    // raises to 0.
    if (key < 0 || !ds.locate(kKey, key))
        ds.moveTo(std::max(0, std::min(fallbackRow, ds.recordCount() - 1)));
}

// Blank text, including spaces alone, becomes "0"; other text is left untouched. It runs when a
// rate field loses focus and again before saving.
void zeroWhenEmpty(QLineEdit* e)
{
    if (e->text().trimmed().isEmpty())
        e->setText(QStringLiteral("0"));
}

QLabel* pageHint(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("提成比例就是我们所说的百分比，如1%等于0.01，请用小数的表达方式。在“员工业绩”里有工资的计算。"),
                         parent);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    l->setWordWrap(true);
    return l;
}

QLineEdit* rateEdit(QWidget* parent, const QString& name)
{
    QLineEdit* e = makeEdit(parent, name, false, 120);
    // Rates are decimals, so the point has to be let through along with the digits: 1% is typed as
    // 0.01.
    installDigitFilter(e, QLatin1Char('.'));
    return e;
}

} // namespace

TgztcszForm::TgztcszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gztcszForm"));
    setWindowTitle(QStringLiteral("员工工资提成设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    RadioButton1 = named(new QRadioButton(QStringLiteral("按完成金额提成"), this), QStringLiteral("RadioButton1"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("按员工姓名提成"), this), QStringLiteral("RadioButton2"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(RadioButton1);
    modes->addButton(RadioButton2);
    BitBtn11 = makeButton(this, QStringLiteral("BitBtn11"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // The two build functions create the fields, grids and buttons of the pages, so they must run
    // before the event filters and connections below use those pointers.
    PageControl1->addTab(buildBracketPage(), QStringLiteral("按完成金额提成"));
    PageControl1->addTab(buildPersonalPage(), QStringLiteral("按员工姓名提成"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("工资提成方式："), this));
    top->addWidget(RadioButton1);
    top->addWidget(RadioButton2);
    top->addSpacing(12);
    top->addWidget(BitBtn11);
    top->addWidget(BitBtn2);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PageControl1, 1);
    setFixedSize(660, 430);

    EnterAsTab(this);
    // Leaving a rate field is noticed in eventFilter, which needs the dialog installed on these
    // four fields.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->installEventFilter(this);

    wire(BitBtn11, &QPushButton::clicked, this, &TgztcszForm::BitBtn11Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgztcszForm::BitBtn2Click);
    wire(DBGrid1, &QTableView::clicked, this, &TgztcszForm::DBGrid1CellClick);
    wire(BitBtn5, &QPushButton::clicked, this, &TgztcszForm::BitBtn5Click);
    wire(BitBtn6, &QPushButton::clicked, this, &TgztcszForm::BitBtn6Click);
    wire(BitBtn7, &QPushButton::clicked, this, &TgztcszForm::BitBtn7Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TgztcszForm::BitBtn1Click);
    wire(DBGrid2, &QTableView::clicked, this, &TgztcszForm::DBGrid2CellClick);
    wire(BitBtn8, &QPushButton::clicked, this, &TgztcszForm::BitBtn8Click);
    wire(BitBtn9, &QPushButton::clicked, this, &TgztcszForm::BitBtn9Click);
    wire(BitBtn10, &QPushButton::clicked, this, &TgztcszForm::BitBtn10Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TgztcszForm::BitBtn3Click);
    // While a page edits a row its fields show the current row, however the cursor moved.
    wire(&DM().ADODS_jeyjtc, &DataSet::currentChanged, this, [this] {
        if (!AddMode1)
            loadBracket();
    });
    wire(&DM().ADODS_ygyjtc, &DataSet::currentChanged, this, [this] {
        if (!AddMode2)
            loadPersonalRate();
    });
}

QWidget* TgztcszForm::buildBracketPage()
{
    // Created without a parent: addTab in the constructor hands the page to the tab widget, which
    // then owns it with its controls.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    DBGrid1 = makeGrid(page, QStringLiteral("DBGrid1"), &DM().ADODS_jeyjtc, kWidths, {QStringLiteral("满以下金额")});
    DBGrid1->setMinimumWidth(300);
    CurrencyEdit1 = makeMoneyEdit(page, QStringLiteral("CurrencyEdit1"));
    Edit1 = rateEdit(page, QStringLiteral("Edit1"));
    Edit2 = rateEdit(page, QStringLiteral("Edit2"));
    BitBtn5 = makeButton(page, QStringLiteral("BitBtn5"), QStringLiteral("增加"));
    BitBtn6 = makeButton(page, QStringLiteral("BitBtn6"), QStringLiteral("修改"));
    BitBtn7 = makeButton(page, QStringLiteral("BitBtn7"), QStringLiteral("删除"));
    BitBtn1 = makeButton(page, QStringLiteral("BitBtn1"), QStringLiteral("保存"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("满以下金额："), CurrencyEdit1);
    fields->addRow(QStringLiteral("一次业绩提成比例："), Edit1);
    fields->addRow(QStringLiteral("二次业绩提成比例："), Edit2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7, BitBtn1})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttons);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageHint(page));
    layout->addLayout(body, 1);
    return page;
}

QWidget* TgztcszForm::buildPersonalPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    DBGrid2 = makeGrid(page, QStringLiteral("DBGrid2"), &DM().ADODS_ygyjtc, kWidths);
    DBGrid2->setMinimumWidth(300);
    ComboBox1 = makeComboBox(page, QStringLiteral("ComboBox1"));
    // Names can be picked from the list but not typed. This also means that index -1 leaves the
    // current text empty, which the save step relies on to notice a missing name.
    ComboBox1->setEditable(false);
    Edit3 = rateEdit(page, QStringLiteral("Edit3"));
    Edit4 = rateEdit(page, QStringLiteral("Edit4"));
    BitBtn8 = makeButton(page, QStringLiteral("BitBtn8"), QStringLiteral("增加"));
    BitBtn9 = makeButton(page, QStringLiteral("BitBtn9"), QStringLiteral("修改"));
    BitBtn10 = makeButton(page, QStringLiteral("BitBtn10"), QStringLiteral("删除"));
    BitBtn3 = makeButton(page, QStringLiteral("BitBtn3"), QStringLiteral("保存"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("员工姓名："), ComboBox1);
    fields->addRow(QStringLiteral("一次业绩提成比例："), Edit3);
    fields->addRow(QStringLiteral("二次业绩提成比例："), Edit4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn8, BitBtn9, BitBtn10, BitBtn3})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttons);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid2, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageHint(page));
    layout->addLayout(body, 1);
    return page;
}

// Copies the current bracket into the page's fields. It returns false on an empty list without
// touching them, and callers then leave the mode unchanged.
bool TgztcszForm::loadBracket()
{
    const DataSet& ds = DM().ADODS_jeyjtc;
    if (!ds.hasCurrent())
        return false;
    const Record row = ds.current();
    CurrencyEdit1->setValue(row.money(QStringLiteral("满以下金额")));
    Edit1->setText(RateText(row.value(kRate1)));
    Edit2->setText(RateText(row.value(kRate2)));
    return true;
}

bool TgztcszForm::loadPersonalRate()
{
    const DataSet& ds = DM().ADODS_ygyjtc;
    if (!ds.hasCurrent())
        return false;
    const Record row = ds.current();
    // A name no longer in the staff register selects nothing.
    ComboBox1->setCurrentIndex(ComboBox1->findText(row.text(QStringLiteral("员工姓名")), Qt::MatchExactly));
    Edit3->setText(RateText(row.value(kRate1)));
    Edit4->setText(RateText(row.value(kRate2)));
    return true;
}

void TgztcszForm::Prepare()
{
    // The stored mode is read at each preparation, so a choice that was clicked but not saved is
    // gone the next time.
    const bool byEmployee = IsModeByEmployee(StoredCommissionMode());
    RadioButton2->setChecked(byEmployee);
    RadioButton1->setChecked(!byEmployee);
    // Has to precede loadPersonalRate, which looks the employee up among the names in this box.
    FillStaffList(ComboBox1);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    CurrencyEdit1->setValue(Money());
    // Both flags are true while the lists open, so the currentChanged handlers leave the cleared
    // fields alone; the explicit loads further down fill them.
    AddMode1 = true;
    AddMode2 = true;
    // Pairs each dataset with its grid so that both get the same treatment. Closing first makes
    // open start afresh.
    for (auto [ds, grid] : {std::pair{&DM().ADODS_jeyjtc, DBGrid1}, std::pair{&DM().ADODS_ygyjtc, DBGrid2}}) {
        ds->close();
        ds->open();
        CentreColumnTitles(grid);
        setColumnWidths(grid, kWidths);
    }
    // A list with rows starts in edit mode on its current row, an empty one in add mode with blank
    // fields. The two pages are decided separately, so one can be editing while the other adds.
    if (loadBracket())
        AddMode1 = false;
    if (loadPersonalRate())
        AddMode2 = false;
    PageControl1->setCurrentIndex(0);
}

void TgztcszForm::Open()
{
    Prepare();
    ui::execModal(this);
}

// ---------------------------------------------------------------- page 1

void TgztcszForm::DBGrid1CellClick(const QModelIndex&)
{
    if (loadBracket())
        AddMode1 = false;
}

void TgztcszForm::BitBtn6Click()
{
    // With no row to edit, the button leaves both the fields and the mode alone.
    if (!loadBracket())
        return;
    AddMode1 = false;
    CurrencyEdit1->setFocus();
}

void TgztcszForm::BitBtn5Click()
{
    CurrencyEdit1->setValue(Money());
    Edit1->clear();
    Edit2->clear();
    // From here on cursor movements no longer overwrite the fields, until a row is clicked or the
    // edit button is pressed.
    AddMode1 = true;
    CurrencyEdit1->setFocus();
}

void TgztcszForm::BitBtn7Click()
{
    DataSet& ds = DM().ADODS_jeyjtc;
    if (!ds.hasCurrent())
        return;
    // The place is noted before deleting, so the row that moves up into it can be selected after
    // the reread.
    const int row = ds.currentRow();
    DeleteBracket(ds.current().integer(kKey));
    reloadAt(ds, -1, row);
    // Refreshes the fields from the row now current. In add mode they hold a new entry in progress
    // and are kept.
    if (!AddMode1)
        loadBracket();
}

void TgztcszForm::BitBtn1Click()
{
    // Done before the bracket is built, so a rate left blank is checked and stored as "0".
    zeroWhenEmpty(Edit1);
    zeroWhenEmpty(Edit2);
    // The values are copied out of the fields before any reread, because in edit mode
    // currentChanged can refill those fields.
    const Bracket b{CurrencyEdit1->value(), Edit1->text(), Edit2->text()};
    if (auto r = CheckBracket(b)) {
        refuse(this, *r);
        return;
    }
    DataSet& ds = DM().ADODS_jeyjtc;
    // Without a current row there is nothing to update, so edit mode on an empty list adds the
    // bracket instead.
    if (AddMode1 || !ds.hasCurrent()) {
        // AddBracket runs before reloadAt starts, as its result is an argument, so the reread
        // already includes the new row and can select it by key.
        reloadAt(ds, AddBracket(b), 0);
        // In add mode the fields are emptied for the next bracket. Edit mode keeps them, and
        // another save then updates the row just added.
        if (AddMode1) {
            CurrencyEdit1->setValue(Money());
            Edit1->clear();
            Edit2->clear();
            CurrencyEdit1->setFocus();
        }
    } else {
        const qint64 key = ds.current().integer(kKey);
        UpdateBracket(key, b);
        // currentRow() is evaluated before the reread inside reloadAt, giving the old place as
        // fallback if the key is not found.
        reloadAt(ds, key, ds.currentRow());
    }
    ui::warn(this, QStringLiteral("完成金额提成保存成功！"));
}

// ---------------------------------------------------------------- page 2

void TgztcszForm::DBGrid2CellClick(const QModelIndex&)
{
    if (loadPersonalRate())
        AddMode2 = false;
}

void TgztcszForm::BitBtn9Click()
{
    if (!loadPersonalRate())
        return;
    AddMode2 = false;
    ComboBox1->setFocus();
}

void TgztcszForm::BitBtn8Click()
{
    // No selection gives an empty name, so saving without picking an employee is refused in
    // BitBtn3Click.
    ComboBox1->setCurrentIndex(-1);
    Edit3->clear();
    Edit4->clear();
    AddMode2 = true;
    ComboBox1->setFocus();
}

void TgztcszForm::BitBtn10Click()
{
    DataSet& ds = DM().ADODS_ygyjtc;
    if (!ds.hasCurrent())
        return;
    const int row = ds.currentRow();
    DeletePersonalRate(ds.current().integer(kKey));
    reloadAt(ds, -1, row);
    if (!AddMode2)
        loadPersonalRate();
}

void TgztcszForm::BitBtn3Click()
{
    PersonalRate r{ComboBox1->currentText(), Edit3->text(), Edit4->text()};
    // The name is tested before blank rates are turned into "0", so a refusal for a missing name
    // leaves the rate fields as they were.
    if (r.name.trimmed().isEmpty()) {
        // The result is dereferenced without a test, so CheckPersonalRate must keep returning a
        // refusal for a blank name.
        refuse(this, *CheckPersonalRate(r));
        return;
    }
    zeroWhenEmpty(Edit3);
    zeroWhenEmpty(Edit4);
    // r was filled before the zeros were put in, so its rates are read again. With 0.01 and a
    // blank field, the record goes on as "0.01" and "0".
    r.rate1Text = Edit3->text();
    r.rate2Text = Edit4->text();
    if (auto refusal = CheckPersonalRate(r)) {
        refuse(this, *refusal);
        return;
    }
    DataSet& ds = DM().ADODS_ygyjtc;
    // Same choice as on the first page: add mode or an empty list adds, otherwise the current row
    // is updated by its key.
    if (AddMode2 || !ds.hasCurrent()) {
        reloadAt(ds, AddPersonalRate(r), 0);
        if (AddMode2) {
            ComboBox1->setCurrentIndex(-1);
            Edit3->clear();
            Edit4->clear();
            ComboBox1->setFocus();
        }
    } else {
        const qint64 key = ds.current().integer(kKey);
        UpdatePersonalRate(key, r);
        reloadAt(ds, key, ds.currentRow());
    }
    ui::warn(this, QStringLiteral("员工姓名提成保存成功！"));
}

// ---------------------------------------------------------------- window

void TgztcszForm::BitBtn11Click()
{
    // True stands for the mode by employee, matching how Prepare uses IsModeByEmployee. The page
    // in front has no influence on what is saved.
    SaveCommissionMode(!RadioButton1->isChecked());
    ui::warn(this, QStringLiteral("提成方式保存成功！"));
}

void TgztcszForm::Edit1Exit() { zeroWhenEmpty(Edit1); }
void TgztcszForm::Edit2Exit() { zeroWhenEmpty(Edit2); }
void TgztcszForm::Edit3Exit() { zeroWhenEmpty(Edit3); }
void TgztcszForm::Edit4Exit() { zeroWhenEmpty(Edit4); }

// Puts a zero into a rate field left blank when it loses focus. The event is passed on to the base
// class rather than swallowed, so the field still handles its own loss of focus.
bool TgztcszForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit1)
            Edit1Exit();
        else if (watched == Edit2)
            Edit2Exit();
        else if (watched == Edit3)
            Edit3Exit();
        else if (watched == Edit4)
            Edit4Exit();
    }
    return QDialog::eventFilter(watched, event);
}

void TgztcszForm::BitBtn2Click()
{
    close();
}

void TgztcszForm::FormClose()
{
    DM().ADODS_jeyjtc.close();
    DM().ADODS_ygyjtc.close();
}

void TgztcszForm::done(int r)
{
    // Covers endings that send no close event, such as Escape. On the way through closeEvent the
    // datasets have been closed once before, so closing them again has to be harmless.
    FormClose();
    QDialog::done(r);
}

void TgztcszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
