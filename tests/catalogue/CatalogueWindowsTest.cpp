/*
 * Runs the catalogue's windows the way an operator would and checks widgets, data sets, messages
 * and stored rows. A modal window does not wait for a person: a handler stored in ui.onModal under
 * the window's key runs in its place, does the clicks and returns the dialog's result. For that
 * reason a test sets the handler of an editor before it triggers the click that opens it.
 * Questions take their replies from ui.answers, file dialogs take theirs from ui.files, and texts
 * shown to the operator collect in ui.messages. Data sets are shared through DM(), so a test can
 * move the current row with locate() and then call a button's method on the window.
 */
#include "BmszForm.h"
#include "GridKit.h"
#include "CatalogueFixture.h"
#include "EntryKit.h"
#include "GoodsCategories.h"
#include "PhotoForm.h"
#include "SplbszForm.h"
#include "SplbszsForm.h"
#include "SpxxszForm.h"
#include "SpxxszsForm.h"
#include "TxmcszForm.h"
#include "TxmcszsForm.h"
#include "TxspslForm.h"
#include "TxspszForm.h"
#include "TypeText.h"
#include "YgszForm.h"
#include "YgszsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace pelm::test {
namespace {

// Adds to the fixture what window tests need: opening a window by its key, double-clicking a row
// found by its text, and collecting the messages shown after a given point.
class CatalogueWindows : public CatalogueTest {
protected:
    // Opens the window through its opener; `work` runs while it is on screen.
    template <class W>
    void inWindow(const QString& key, const std::function<void(W*)>& work)
    {
        // The handler takes the place of the modal loop. It holds its own copy of `work` and stays
        // in ui.onModal after the call, until another handler is stored under the same key.
        ui.onModal[key] = [work](QDialog* d) {
            d->show();
            // Lets Qt lay the window out first; row positions and column widths are not settled
            // before that.
            QApplication::processEvents();
            // The cast is unchecked, so W has to be the class registered under the key, or a base
            // class such as QDialog.
            work(static_cast<W*>(d));
            // The work may already have closed the window. If not, it is closed here, so that what
            // the window does on closing happens before the opener returns.
            if (d->isVisible())
                d->close();
            return d->result();
        };
        // A failure ends inWindow only; the calling test carries on after it.
        ASSERT_TRUE(hasOpener(key)) << key.toStdString();
        openTarget(key, nullptr);
    }

    // Double-clicks the row of the grid whose column shows the text.
    void doubleClickRow(QTableView* grid, int column, const QString& text)
    {
        // Takes the first row with that text, so the texts a test looks for should be unique in
        // their column.
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QModelIndex index = grid->model()->index(r, column);
            if (index.data().toString() != text)
                continue;
            grid->scrollTo(index);
            // The text may stand in a hidden column, which has no place to click, so the click
            // goes to the first visible column of the same row.
            const QPoint at = grid->visualRect(grid->model()->index(r, firstShown(grid))).center();
            // A plain click comes first, as with a real mouse, so the row is current when the
            // double-click arrives.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        // Reported without ending the test; the checks after the call then usually fail too.
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    static int firstShown(QTableView* grid)
    {
        // A column can be out of sight in two ways, hidden or with a width of 0, and both are
        // passed over. If no column shows, the result is 0.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
                return c;
        return 0;
    }
    // `from` is the value of ui.messages.size() noted before the action, so the list holds just
    // what the action showed, in order.
    QStringList messagesSince(size_t from) const
    {
        QStringList out;
        for (size_t i = from; i < ui.messages.size(); ++i)
            out << ui.messages[i].text;
        return out;
    }
};

// ---------------------------------------------------------------- openers and layout

// Each list opens through its opener with the columns its users know: titles from the table,
// widths as given, the row number hidden. A screenshot of each window lands in
// $PELM_SCREENSHOT_DIR when it is set.
TEST_F(CatalogueWindows, ListsOpenWithTheirColumnsSizedAndTheRowNumberHidden)
{
    // Each grid is checked for at least one row, so there is one row for every list.
    addPackage(QStringLiteral("金装"), 1200, 100);
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"), 12.5, 3);
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    DM().insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), QStringLiteral("摄影部")}});
    DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QStringLiteral("王五")},
                                            {QStringLiteral("所在部门"), QStringLiteral("摄影部")},
                                            {QStringLiteral("出生日期"), QDate(1990, 2, 3)}});

    // One grid to check. titles and widths run in parallel, one entry for each column, and a width
    // of 0 means the column must not be seen.
    struct Grid {
        const char* key;
        const char* grid;
        QStringList titles;
        QList<int> widths;
    };
    // TtxspszForm appears twice because it has two grids; the window is opened anew for each of
    // them.
    const Grid grids[] = {
        {"TsplbszForm", "DBGrid1", {"编号", "商品类型", "商品属性"}, {0, 200, 200}},
        {"TspxxszForm", "DBGrid1",
         {"编号", "商品编号", "商品名称", "单位", "进价", "卖价", "商品分类", "商品属性", "数量", "面积", "备注"},
         {0, 70, 150, 50, 50, 50, 90, 70, 50, 50, 200}},
        {"TtxmcszForm", "DBGrid1", {"编号", "套系名称", "套系价格", "赠送张数", "套系成本"}, {0, 220, 120, 120, 0}},
        {"TtxspszForm", "DBGrid1", {"编号", "商品名称", "数量", "成本价"}, {50, 100, 50, 0}},
        {"TtxspszForm", "DBGrid2", {"编号", "进价", "商品名称", "销售价", "商品分类"}, {50, 0, 100, 50, 0}},
        {"TbmszForm", "DBGrid1", {"编号", "部门名称"}, {0, 140}},
        {"TygszForm", "DBGrid1",
         {"编号", "员工姓名", "出生日期", "身份证号", "联系电话", "通讯地址", "合同日期", "岗位级别", "所在部门", "岗位工资",
          "基本工资", "医疗保险", "养老保险", "工龄工资", "照片", "备注"},
         {0, 80, 80, 100, 80, 120, 80, 80, 80, 80, 80, 80, 80, 80, 0, 150}},
    };
    const QString shots = qEnvironmentVariable("PELM_SCREENSHOT_DIR");
    for (const Grid& g : grids) {
        const QString key = QString::fromLatin1(g.key);
        inWindow<QDialog>(key, [&](QDialog* w) {
            // This window opens with no package chosen and its work table may be empty. Choosing
            // the package and double-clicking the first goods puts a line into DBGrid1, so that it
            // too has a row.
            if (key == QLatin1String("TtxspszForm")) {
                auto* pg = static_cast<TtxspszForm*>(w);
                pg->ComboBox1->setCurrentIndex(0);
                DM().ADODS_xssp.first();
                pg->DBGrid2DblClick();
            }
            auto* view = w->findChild<QTableView*>(QString::fromLatin1(g.grid));
            // ASSERT leaves only this lambda, so the remaining grids are still checked.
            ASSERT_TRUE(view);
            const QAbstractItemModel* m = view->model();
            ASSERT_EQ(m->columnCount(), g.titles.size()) << g.key;
            for (int c = 0; c < g.titles.size(); ++c) {
                EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), g.titles[c]) << g.key << " " << c;
                EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter, Qt::AlignHCenter);
                // The list may hide the column or just give it no width; both count as not shown.
                if (g.widths[c] == 0)
                    EXPECT_TRUE(view->isColumnHidden(c) || view->columnWidth(c) == 0) << g.key << " " << c;
                else
                    EXPECT_EQ(view->columnWidth(c), qMax(g.widths[c], wholeColumnWidth(view, c))) << g.key << " " << c;
            }
            EXPECT_GE(m->rowCount(), 1) << g.key;
            QApplication::processEvents();
            if (!shots.isEmpty())
                w->grab().save(shots + QLatin1Char('/') + key + QLatin1Char('-') + QString::fromLatin1(g.grid) + QStringLiteral(".png"));
        });
    }
    // The editors are shown directly and only for pictures; nothing about them is checked in this
    // block.
    if (!shots.isEmpty()) {
        // The staff editor is shown here without going through its list, so its selection lists
        // are filled by hand first.
        ygszsForm()->FillLists();
        for (QDialog* editor : std::initializer_list<QDialog*>{splbszsForm(), spxxszsForm(), txmcszsForm(), txspslForm(), ygszsForm()}) {
            editor->show();
            QApplication::processEvents();
            // The class name carries its namespace: pelm::TtxmcszsForm is cut to TtxmcszsForm for
            // the file name.
            editor->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(editor->metaObject()->className()).section(QStringLiteral("::"), -1) + QStringLiteral(".png"));
            editor->hide();
        }
    }
    // The lists close their data sets when they close.
    for (DataSet* ds : {&DM().ADODS_splx, &DM().ADODS_spxx, &DM().ADODS_txmc, &DM().ADODS_tmptxsp, &DM().ADODS_xssp,
                        &DM().ADODS_bmmc, &DM().ADODS_ygxx})
        EXPECT_FALSE(ds->isOpen()) << ds->name().toStdString();
}

// ---------------------------------------------------------------- categories

TEST_F(CatalogueWindows, CategoryListAddsUntickedAsVirtualAndDeletesWithItsGoods)
{
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    ASSERT_FALSE(SaveCategory({QStringLiteral("相册"), true}, true, 0));
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"));
    addGoods(QStringLiteral("XC01"), QStringLiteral("相册"), QStringLiteral("相册"));

    // Stored before the list opens, since the list's add button calls it. The first click is
    // refused and leaves the editor usable, so the same visit can go on to a valid save.
    ui.onModal["TsplbszsForm"] = [](QDialog* d) {
        auto* e = static_cast<TsplbszsForm*>(d);
        EXPECT_EQ(e->AddMode, 1);
        EXPECT_TRUE(e->Edit1->text().isEmpty());
        EXPECT_FALSE(e->CheckBox1->isChecked());
        e->BitBtn1Click();  // empty name
        typeText(e->Edit1, QStringLiteral("化妆品"));
        e->BitBtn1Click();
        return d->result();
    };
    inWindow<TsplbszForm>(QStringLiteral("TsplbszForm"), [&](TsplbszForm* w) {
        w->BitBtn1Click();
        // The refusal is still the last text, so the successful save that followed it showed no
        // message.
        EXPECT_EQ(ui.lastText(), QStringLiteral("商品类别名称不能为空！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        // The two categories from the start and the new 化妆品, without reopening the list.
        EXPECT_EQ(DM().ADODS_splx.recordCount(), 3);

        // The delete acts on the current row, so the row is chosen through the data set first.
        ASSERT_TRUE(DM().ADODS_splx.locate(QStringLiteral("商品类型"), QStringLiteral("相框")));
        // One reply is taken for each question; false stands for no.
        ui.answers = {false};
        w->BitBtn3Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("删除该类别其所属商品将一并删除，确定删除吗？"));
        // After a no, both goods are still there.
        EXPECT_EQ(number(QStringLiteral("select count(*) from [商品信息]")), 2);

        // The row is located again so that the second try does not depend on where the first one
        // left the list.
        ASSERT_TRUE(DM().ADODS_splx.locate(QStringLiteral("商品类型"), QStringLiteral("相框")));
        ui.answers = {true};
        w->BitBtn3Click();
        EXPECT_EQ(DM().ADODS_splx.recordCount(), 2);
        EXPECT_FALSE(DM().ADODS_splx.locate(QStringLiteral("商品类型"), QStringLiteral("相框")));
    });
    // The box was left unticked, which stores 虚拟商品.
    EXPECT_EQ(text(QStringLiteral("select [商品属性] from [商品类型] where [商品类型]='化妆品'")), QStringLiteral("虚拟商品"));
    EXPECT_EQ(column(QStringLiteral("select [商品编号] from [商品信息]")), QStringList({QStringLiteral("XC01")}));
}

// A double-click on a row opens the editor for a change, with AddMode 0, and fills it from that
// row. The tick is worked out from the stored attribute and turned back into one on saving.
TEST_F(CatalogueWindows, CategoryEditorShowsTheRowAndRewritesIt)
{
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    ui.onModal["TsplbszsForm"] = [](QDialog* d) {
        auto* e = static_cast<TsplbszsForm*>(d);
        EXPECT_EQ(e->AddMode, 0);
        EXPECT_EQ(e->Edit1->text(), QStringLiteral("相框"));
        EXPECT_TRUE(e->CheckBox1->isChecked());
        e->Edit1->setText(QStringLiteral("画框"));
        e->CheckBox1->setChecked(false);
        e->BitBtn1Click();
        return d->result();
    };
    inWindow<TsplbszForm>(QStringLiteral("TsplbszForm"), [&](TsplbszForm* w) {
        doubleClickRow(w->DBGrid1, 1, QStringLiteral("相框"));
        // The list shows the new name on its current row, so it was read again and still stands on
        // the row that was changed.
        EXPECT_EQ(DM().ADODS_splx.current().text(QStringLiteral("商品类型")), QStringLiteral("画框"));
    });
    EXPECT_EQ(text(QStringLiteral("select [商品类型]||[商品属性] from [商品类型]")), QStringLiteral("画框虚拟商品"));
}

// ---------------------------------------------------------------- goods

TEST_F(CatalogueWindows, GoodsListFiltersByCategoryAndTheEditorKeepsTheStock)
{
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    ASSERT_FALSE(SaveCategory({QStringLiteral("服务"), false}, true, 0));
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"), 10, 7);
    addGoods(QStringLiteral("FW01"), QStringLiteral("修片"), QStringLiteral("服务"));

    inWindow<TspxxszForm>(QStringLiteral("TspxxszForm"), [&](TspxxszForm* w) {
        EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("所有商品"));
        // The entry for all goods and the two categories.
        EXPECT_EQ(w->ComboBox1->count(), 3);
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("相框")));
        // Only XK01 belongs to 相框; FW01 is filtered out.
        EXPECT_EQ(DM().ADODS_spxx.recordCount(), 1);

        // Adding: the editor starts empty; the attribute follows the category chosen.
        ui.onModal["TspxxszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TspxxszsForm*>(d);
            EXPECT_EQ(e->AddMode, 1);
            EXPECT_FALSE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
            typeText(e->Edit1, QStringLiteral("XK01"));
            typeText(e->Edit2, QStringLiteral("同号"));
            e->ComboBox1->setCurrentIndex(e->ComboBox1->findText(QStringLiteral("相框")));
            // The operator never types the attribute: 相框 was saved ticked, so the label reads
            // 实物商品.
            EXPECT_EQ(e->Label9->text(), QStringLiteral("实物商品"));
            e->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("商品编号不同重复！"));
            // The refused save must not accept the dialog. Visibility alone would not tell,
            // because this handler never shows the editor; a dialog that was not accepted has the
            // result Rejected.
            EXPECT_TRUE(e->isVisible() || d->result() == QDialog::Rejected);
            e->Edit1->setText(QStringLiteral("XK02"));
            typeText(e->Edit4, QStringLiteral("a1b2"));  // the area takes digits only
            EXPECT_EQ(e->Edit4->text(), QStringLiteral("12"));
            e->BitBtn1Click();
            return d->result();
        };
        w->BitBtn1Click();
        // XK01 and the new XK02. FW01 is still left out, so the reread after the save used the
        // chosen category.
        EXPECT_EQ(DM().ADODS_spxx.recordCount(), 2) << "the filter stays after the save";

        // Modifying: the code is read-only, the stored attribute stays unless a category is picked.
        db.exec(QStringLiteral("update [商品信息] set [商品属性]='旧属性' where [商品编号]='XK01'"));
        // The row was changed with SQL behind the open data set, which has to be read again before
        // the editor can show the new text.
        w->OpenGoods();
        ASSERT_TRUE(DM().ADODS_spxx.locate(QStringLiteral("商品编号"), QStringLiteral("XK01")));
        ui.onModal["TspxxszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TspxxszsForm*>(d);
            EXPECT_EQ(e->AddMode, 0);
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->Edit2->text(), QStringLiteral("小相框"));
            EXPECT_EQ(e->ComboBox1->currentText(), QStringLiteral("相框"));
            // Filling the editor selects 相框 in the list, yet the label keeps the stored text and
            // is not replaced by the category's 实物商品.
            EXPECT_EQ(e->Label9->text(), QStringLiteral("旧属性"));
            EXPECT_EQ(e->CurrencyEdit1->text(), QStringLiteral("10.00"));
            e->Edit2->setText(QStringLiteral("小相框二"));
            e->BitBtn1Click();
            return d->result();
        };
        w->BitBtn2Click();
    });
    // The stock of 7 and the old attribute came through a change of the name.
    EXPECT_EQ(text(QStringLiteral("select [商品名称]||'|'||[商品属性]||'|'||[数量] from [商品信息] where [商品编号]='XK01'")),
              QStringLiteral("小相框二|旧属性|7"));
    // The new goods start with a stock of 0, and the area keeps the digits of a1b2, which are 12.
    EXPECT_EQ(text(QStringLiteral("select [商品名称]||'|'||[商品属性]||'|'||[数量]||'|'||[面积] from [商品信息] where [商品编号]='XK02'")),
              QStringLiteral("同号|实物商品|0|12"));
}

// A goods row can outlive its category, as the link is only a text. The editor then selects
// nothing, and the goods cannot be saved until a category is chosen.
TEST_F(CatalogueWindows, GoodsWhoseCategoryIsGoneOpenWithNoCategory)
{
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    addGoods(QStringLiteral("OLD1"), QStringLiteral("旧货"), QStringLiteral("已删类别"));
    inWindow<TspxxszForm>(QStringLiteral("TspxxszForm"), [&](TspxxszForm* w) {
        ui.onModal["TspxxszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TspxxszsForm*>(d);
            // 已删类别 is not in the list of categories, so there is no entry to select.
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1);
            e->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("商品分类不能为空！"));
            // Asks the dialog and not the application for the focus, because the editor is not
            // shown and so is not the active window.
            EXPECT_EQ(d->focusWidget(), e->ComboBox1);
            return d->result();
        };
        w->DBGrid1DblClick();
        // Deleting asks first and removes just that row.
        ui.answers = {true};
        w->BitBtn3Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("确定删除该商品信息吗？"));
        EXPECT_TRUE(DM().ADODS_spxx.isEmpty());
        // The list is empty from here on. The count is taken so that the next two clicks can be
        // shown to add neither a question nor a message.
        const size_t before = ui.messages.size();
        w->BitBtn2Click();
        w->BitBtn3Click();
        EXPECT_EQ(ui.messages.size(), before) << "nothing happens on an empty list";
    });
}

// ---------------------------------------------------------------- packages

TEST_F(CatalogueWindows, PackageEditorAddsWithZeroFreePhotosAndNeverRenames)
{
    inWindow<TtxmcszForm>(QStringLiteral("TtxmcszForm"), [&](TtxmcszForm* w) {
        // Opened through its opener the list is in mode 1, for settings; OpenAsPicker uses mode 2.
        EXPECT_EQ(w->PackageListMode, 1);
        // The number of free photos is left empty, which has to be stored as 0.
        ui.onModal["TtxmcszsForm"] = [](QDialog* d) {
            auto* e = static_cast<TtxmcszsForm*>(d);
            typeText(e->Edit1, QStringLiteral(" 金装 "));
            e->CurrencyEdit1->setValue(Money::fromYuan(1200));
            e->BitBtn1Click();
            return d->result();
        };
        w->BitBtn1Click();
        ASSERT_EQ(DM().ADODS_txmc.recordCount(), 1);

        // Replaces the handler for adding; the editor's next opening is for a change.
        ui.onModal["TtxmcszsForm"] = [](QDialog* d) {
            auto* e = static_cast<TtxmcszsForm*>(d);
            // Package lines refer to their package by name, so the name cannot be edited once it
            // is stored.
            EXPECT_TRUE(e->Edit1->isReadOnly());
            EXPECT_EQ(e->Edit2->text(), QStringLiteral("0"));
            e->Edit2->setText(QStringLiteral("40"));
            e->BitBtn1Click();
            return d->result();
        };
        // In mode 1 a double-click opens the editor; in the picker it picks the row instead.
        doubleClickRow(w->DBGrid1, 1, QStringLiteral("金装"));
    });
    // The name was trimmed, and the change of the free photos left price and cost as they were.
    EXPECT_EQ(text(QStringLiteral("select [套系名称]||'|'||[套系价格]||'|'||[赠送张数]||'|'||[套系成本] from [套系名称]")),
              QStringLiteral("金装|1200.0|40|0.0"));
}

// The delete asks once and then removes the package and its lines together, while the other
// package with the same goods keeps its line.
TEST_F(CatalogueWindows, PackageListDeletesThePackageWithItsGoods)
{
    addPackage(QStringLiteral("金装"));
    addPackage(QStringLiteral("银装"));
    addPackageLine(QStringLiteral("金装"), QStringLiteral("XK01"), 1, 10);
    addPackageLine(QStringLiteral("银装"), QStringLiteral("XK01"), 1, 10);
    inWindow<TtxmcszForm>(QStringLiteral("TtxmcszForm"), [&](TtxmcszForm* w) {
        ASSERT_TRUE(DM().ADODS_txmc.locate(QStringLiteral("套系名称"), QStringLiteral("金装")));
        ui.answers = {true};
        w->BitBtn3Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("删除该套系名称其套系商品将一并删除，确定删除吗？"));
        // After the delete the current row is the package that is left, so the buttons have a row
        // to act on.
        EXPECT_EQ(DM().ADODS_txmc.current().text(QStringLiteral("套系名称")), QStringLiteral("银装"));
    });
    EXPECT_EQ(column(QStringLiteral("select [套系名称] from [套系商品]")), QStringList({QStringLiteral("银装")}));
}

// The picker hands a name to a function given by the caller. That function runs while the list is
// still open, the list closes right after it, and its data set is closed by the time OpenAsPicker
// returns.
TEST_F(CatalogueWindows, PickerHandsThePickedPackageToTheCallerAndCloses)
{
    addPackage(QStringLiteral("金装"));
    addPackage(QStringLiteral("银装"));
    QStringList picked;
    // Stored directly instead of through inWindow, because the picker is entered by OpenAsPicker
    // and not by the opener.
    ui.onModal["TtxmcszForm"] = [&](QDialog* d) {
        auto* w = static_cast<TtxmcszForm*>(d);
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(w->PackageListMode, 2);
        doubleClickRow(w->DBGrid1, 1, QStringLiteral("银装"));
        // Checked inside the handler: the name arrives during the double-click, not after the
        // modal call has ended.
        EXPECT_EQ(picked, QStringList({QStringLiteral("银装")}));
        EXPECT_FALSE(d->isVisible());
        return d->result();
    };
    txmcszForm()->OpenAsPicker([&](const QString& name) {
        EXPECT_TRUE(txmcszForm()->isVisible()) << "the caller's change runs before the list closes";
        picked << name;
    });
    EXPECT_EQ(picked, QStringList({QStringLiteral("银装")}));
    EXPECT_FALSE(DM().ADODS_txmc.isOpen());

    // Closed without a pick: nothing is handed over. An empty list picks nothing.
    db.exec(QStringLiteral("delete from [套系名称]"));
    // DBGrid1DblClick is called directly, since an empty list has no row to double-click with the
    // mouse.
    ui.onModal["TtxmcszForm"] = [](QDialog* d) {
        static_cast<TtxmcszForm*>(d)->DBGrid1DblClick();
        return d->result();
    };
    txmcszForm()->OpenAsPicker([&](const QString& name) { picked << name; });
    // The one name is from the first visit; the empty list added none.
    EXPECT_EQ(picked.size(), 1);
}

// The picker can be reached by operators who may not change packages, so its add, change and
// delete buttons test the right themselves. Picking a name is not part of this test.
TEST_F(CatalogueWindows, PickerChangesPackagesOnlyWithThePackageRight)
{
    addPackage(QStringLiteral("金装"));
    addPackageLine(QStringLiteral("金装"), QStringLiteral("XK01"), 1, 10);
    // Replaces the super user from SetUp, since the test needs an operator who can be refused;
    // TearDown clears the name.
    CurrentOperator = QStringLiteral("前台");
    DM().insert(QStringLiteral("操作人员"), {{QStringLiteral("操作人员"), QStringLiteral("前台")}});
    // The row names the operator and the function and denies the right; further down the same row
    // is changed to grant it.
    DM().insert(QStringLiteral("工作人员操作权限"), {{QStringLiteral("操作人员"), QStringLiteral("前台")},
                                                    {QStringLiteral("系统功能名称"), QStringLiteral("套系名称设置")},
                                                    {QStringLiteral("操作权限"), false}});
    const QString refused = QStringLiteral("对不起，您无权进行套系名称设置！");

    ui.onModal["TtxmcszForm"] = [&](QDialog* d) {
        auto* w = static_cast<TtxmcszForm*>(d);
        // A yes is waiting, so a delete that asked before testing the right would go through and
        // be noticed.
        ui.answers = {true};
        // The three buttons share a signature, so they can be called through pointers to members.
        for (auto click : {&TtxmcszForm::BitBtn1Click, &TtxmcszForm::BitBtn2Click, &TtxmcszForm::BitBtn3Click}) {
            const size_t before = ui.messages.size();
            (w->*click)();
            // The refusal is the only message: the delete does not ask its question first.
            EXPECT_EQ(messagesSince(before), QStringList({refused}));
            EXPECT_EQ(ui.messages.back().icon, Icon::Error);
        }
        return d->result();
    };
    txmcszForm()->OpenAsPicker([](const QString&) {});
    // modalsShown lists class names with their namespace. The editor must not have opened at all,
    // not even to be refused on saving.
    EXPECT_EQ(std::count(ui.modalsShown.begin(), ui.modalsShown.end(), QStringLiteral("pelm::TtxmcszsForm")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系商品]")), 1);

    // Granted, the picker's delete works as in the settings list.
    db.exec(QStringLiteral("update [工作人员操作权限] set [操作权限]=1"));
    ui.onModal["TtxmcszForm"] = [&](QDialog* d) {
        // Set anew, because the yes from the first visit was not used for a question.
        ui.answers = {true};
        static_cast<TtxmcszForm*>(d)->BitBtn3Click();
        return d->result();
    };
    txmcszForm()->OpenAsPicker([](const QString&) {});
    // Package and line are both gone, as after a delete from the settings list.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系名称]")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [套系商品]")), 0);
}

// ---------------------------------------------------------------- package goods

TEST_F(CatalogueWindows, PackageGoodsWindowKeepsTheRunningCostAndSavesIt)
{
    ASSERT_FALSE(SaveCategory({QStringLiteral("相框"), true}, true, 0));
    ASSERT_FALSE(SaveCategory({QStringLiteral("相册"), true}, true, 0));
    addPackage(QStringLiteral("金装"), 1200, 100);
    // addPackage stores 0 free photos. The empty condition updates all packages, and here there is
    // just one.
    DM().update(QStringLiteral("套系名称"), {{QStringLiteral("赠送张数"), 30}}, {});
    addPackageLine(QStringLiteral("金装"), QStringLiteral("XC01"), 2, 50);
    addGoods(QStringLiteral("XC01"), QStringLiteral("相册"), QStringLiteral("相册"), 50);
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"), 12.50);

    // Used when a package line is double-clicked. The dialog starts with the line's quantity of 1,
    // and 3 is entered.
    ui.onModal["TtxspslForm"] = [](QDialog* d) {
        auto* q = static_cast<TtxspslForm*>(d);
        EXPECT_EQ(q->Label4->text(), QStringLiteral("XK01"));
        EXPECT_EQ(q->Label5->text(), QStringLiteral("小相框"));
        EXPECT_EQ(q->Edit1->text(), QStringLiteral("1"));
        q->Edit1->setText(QStringLiteral("3"));
        q->BitBtn1Click();
        return d->result();
    };
    inWindow<TtxspszForm>(QStringLiteral("TtxspszForm"), [&](TtxspszForm* w) {
        // No package is chosen at first, while the goods on offer are already listed for all
        // categories.
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("所有商品"));
        EXPECT_EQ(DM().ADODS_xssp.recordCount(), 2);
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("金装")));
        EXPECT_EQ(w->CurrencyEdit1->text(), QStringLiteral("1200.00"));
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("30"));
        // The cost shown is the stored one. It agrees with the single line, 2 pieces at 50.
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("100.00"));
        EXPECT_EQ(DM().ADODS_tmptxsp.recordCount(), 1);

        w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(QStringLiteral("相框")));
        EXPECT_EQ(DM().ADODS_xssp.recordCount(), 1);
        // Column 0 of this grid is 编号, which holds the goods code.
        doubleClickRow(w->DBGrid2, 0, QStringLiteral("XK01"));
        // One piece at 12.50 on top of 100.00. The work table moves to the new line, so its
        // quantity can be changed next.
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("112.50"));
        EXPECT_EQ(DM().ADODS_tmptxsp.current().text(QStringLiteral("编号")), QStringLiteral("XK01"));

        // XK01 is still the current goods, so this tries to add it a second time; the refusal must
        // leave the cost alone.
        w->DBGrid2DblClick();
        EXPECT_EQ(ui.lastText(), QStringLiteral("该商品已存在，如需添加请修改数量即可！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("112.50"));

        doubleClickRow(w->DBGrid1, 0, QStringLiteral("XK01"));
        // From 1 to 3 pieces adds two times 12.50, which takes 112.50 to 137.50.
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("137.50"));

        w->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // Saving puts the list back on its first line, so the line to delete is located again
        // below.
        EXPECT_EQ(DM().ADODS_tmptxsp.currentRow(), 0);

        // Deleting a line takes its quantity times its cost off; it is not saved until "保存".
        ASSERT_TRUE(DM().ADODS_tmptxsp.locate(QStringLiteral("编号"), QStringLiteral("XC01")));
        w->N2Click();
        // Two pieces at 50 come off: 137.50 less 100.00 leaves 37.50, the 3 pieces of XK01.
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("37.50"));
    });
    // The removal came after the save, so the stored package still has both lines.
    EXPECT_EQ(column(QStringLiteral("select [商品编号]||'x'||[数量]||'@'||[成本价] from [套系商品] where [套系名称]='金装' order by rowid")),
              QStringList({QStringLiteral("XC01x2@50.0"), QStringLiteral("XK01x3@12.5")}));
    // For the same reason the stored cost is 137.5 and not the 37.50 last shown.
    EXPECT_EQ(number(QStringLiteral("select [套系成本] from [套系名称]")), 137.5);
}

// Lines can be collected before a package is chosen, but not saved. Choosing a package loads its
// own lines over them without a question, and the cost shown starts again from the stored one.
TEST_F(CatalogueWindows, PackageGoodsSaveNeedsAPackageAndChoosingOneDropsUnsavedLines)
{
    addPackage(QStringLiteral("金装"), 1200, 0);
    addGoods(QStringLiteral("XK01"), QStringLiteral("小相框"), QStringLiteral("相框"), 12.50);
    ui.onModal["TtxspslForm"] = [](QDialog* d) {
        auto* q = static_cast<TtxspslForm*>(d);
        q->Edit1->clear();
        q->BitBtn1Click();  // an empty quantity counts as 1
        return d->result();
    };
    inWindow<TtxspszForm>(QStringLiteral("TtxspszForm"), [&](TtxspszForm* w) {
        // Adds XK01 with no package chosen, so the running cost goes from nothing to 12.50.
        w->DBGrid2DblClick();
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("12.50"));
        // Opens the quantity dialog for the current line.
        w->N1Click();
        EXPECT_EQ(DM().ADODS_tmptxsp.current().integer(QStringLiteral("数量")), 1);
        w->BitBtn1Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("请选择套系名称！"));
        // The refusal leads to the list that has to be filled in. This window is on screen, so the
        // application's focus can be asked for.
        EXPECT_EQ(QApplication::focusWidget(), w->ComboBox1);
        EXPECT_EQ(number(QStringLiteral("select count(*) from [套系商品]")), 0);

        w->ComboBox1->setCurrentIndex(0);
        // 金装 has no stored lines, so the line collected before is gone.
        EXPECT_TRUE(DM().ADODS_tmptxsp.isEmpty());
        // The package was stored with a cost of 0, which replaces the 12.50.
        EXPECT_EQ(w->CurrencyEdit2->text(), QStringLiteral("0.00"));
        const size_t before = ui.messages.size();
        // With no current line both menu entries return without a message or a question.
        w->N1Click();
        w->N2Click();
        EXPECT_EQ(ui.messages.size(), before);
    });
}

// ---------------------------------------------------------------- departments

TEST_F(CatalogueWindows, DepartmentsAreAddedAndChangedInTheWindow)
{
    inWindow<TbmszForm>(QStringLiteral("TbmszForm"), [&](TbmszForm* w) {
        // This window has no separate editor: AddMode 1 means that saving adds a row, and 0 that
        // it renames the one chosen.
        EXPECT_EQ(w->AddMode, 1);
        w->BitBtn2Click();  // nothing to change yet
        w->BitBtn3Click();
        EXPECT_TRUE(ui.messages.empty());
        w->BitBtn4Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("部门名称不能为空！"));

        typeText(w->Edit1, QStringLiteral(" 门市部 "));
        w->BitBtn4Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        // The field is emptied after a save, so the next name can be typed straight away.
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        typeText(w->Edit1, QStringLiteral("摄影部"));
        w->BitBtn4Click();
        EXPECT_EQ(DM().ADODS_bmmc.recordCount(), 2);

        // A click on a row takes its name; "保存" then renames that row.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {},
                          w->DBGrid1->visualRect(w->DBGrid1->model()->index(0, 1)).center());
        // The field shows the stored name, without the blanks that were typed round it.
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("门市部"));
        EXPECT_EQ(w->AddMode, 0);
        // Saving now goes to the clicked row; if AddMode were still 1, it would add a third
        // department.
        w->Edit1->setText(QStringLiteral("前台"));
        w->BitBtn4Click();
        // Deleting the row being changed goes back to adding.
        ASSERT_TRUE(DM().ADODS_bmmc.locate(QStringLiteral("部门名称"), QStringLiteral("前台")));
        w->BitBtn3Click();
        // Back in mode 1, so a later save cannot aim at a row that no longer exists.
        EXPECT_EQ(w->AddMode, 1);
        EXPECT_TRUE(w->Edit1->text().isEmpty());
    });
    EXPECT_EQ(column(QStringLiteral("select [部门名称] from [部门名称]")), QStringList({QStringLiteral("摄影部")}));
}

// ---------------------------------------------------------------- staff

TEST_F(CatalogueWindows, StaffEditorAddsTrimmedAndRefusesTheSameNameAgain)
{
    // A quote in the name, because the staff list is filtered by department and the name ends up
    // in that filter.
    DM().insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), QStringLiteral("摄影'部")}});
    DM().insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), QStringLiteral("门市部")}});
    DM().insert(QStringLiteral("职位信息"), {{QStringLiteral("职位"), QStringLiteral("摄影师")}});

    // Fills the editor the same way for both visits, so the second differs from the first only in
    // that the name is already stored.
    auto fill = [](TygszsForm* e) {
        typeText(e->Edit1, QStringLiteral(" 王五 "));
        e->ComboBox2->setCurrentIndex(e->ComboBox2->findText(QStringLiteral("摄影'部")));
        e->ComboBox1->setCurrentIndex(0);
        // Month and day are typed with one digit each; the date is stored as 1990-02-03.
        typeText(e->DateEdit1, QStringLiteral("1990-2-3"));
        e->CurrencyEdit2->setValue(Money::fromYuan(2500));
        typeText(e->Memo1, QStringLiteral("第一行\n第二行"));
    };
    inWindow<TygszForm>(QStringLiteral("TygszForm"), [&](TygszForm* w) {
        EXPECT_EQ(w->ComboBox1->itemText(0), QStringLiteral("所有部门"));
        ui.onModal["TygszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TygszsForm*>(d);
            EXPECT_EQ(e->AddMode, 1);
            EXPECT_EQ(e->ComboBox2->currentIndex(), -1);
            fill(e);
            e->BitBtn1Click();
            return d->result();
        };
        w->BitBtn1Click();
        // Fatal, because the second visit makes sense only if 王五 has been stored.
        ASSERT_EQ(DM().ADODS_ygxx.recordCount(), 1);

        // The name is typed with blanks again and is refused after trimming. The focus goes to the
        // name field so it can be corrected.
        ui.onModal["TygszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TygszsForm*>(d);
            fill(e);
            e->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("员工姓名不同重复！"));
            EXPECT_EQ(d->focusWidget(), e->Edit1);
            return d->result();
        };
        w->BitBtn1Click();

        // The filter shows one department's staff (a quote in the name is just a character);
        // an empty department leaves nothing to change.
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("摄影'部")));
        // One row shows two things: the quote did not break the filter, and the refused second
        // save added nobody.
        EXPECT_EQ(DM().ADODS_ygxx.recordCount(), 1);
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(QStringLiteral("门市部")));
        EXPECT_TRUE(DM().ADODS_ygxx.isEmpty());
        // The list is empty under this filter, so change and delete have no row and must stay
        // silent.
        const size_t before = ui.messages.size();
        w->BitBtn2Click();
        w->BitBtn3Click();
        EXPECT_EQ(ui.messages.size(), before);
    });
    // The contract date was not entered and is NULL, which ifnull makes visible. The line break in
    // the remark is stored as typed.
    EXPECT_EQ(text(QStringLiteral("select [员工姓名]||'|'||[出生日期]||'|'||ifnull([合同日期],'Null')||'|'||[岗位级别]||'|'||"
                                  "[所在部门]||'|'||[基本工资]||'|'||[备注] from [员工信息]")),
              QStringLiteral("王五|1990-02-03|Null|摄影师|摄影'部|2500.0|第一行\n第二行"));
}

// The photo is stored as a path, and the file itself may be missing. The row also names a
// department and a position that are no longer in the lists, so the test covers how the editor
// opens on outdated data and what a save then writes.
TEST_F(CatalogueWindows, StaffPhotoIsChosenFromTheDocumentsFolderAndKeptAsAPath)
{
    const QString photo = db.dir() + QStringLiteral("/王五.png");
    // A real picture of 40 by 30, so the viewer's size can later prove which file it loaded.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(photo));
    // Department, position and photo all point to things that do not exist; the editor must open
    // all the same.
    DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QStringLiteral("王五")},
                                            {QStringLiteral("所在部门"), QStringLiteral("旧部门")},
                                            {QStringLiteral("岗位级别"), QStringLiteral("旧职位")},
                                            {QStringLiteral("照片"), db.dir() + QStringLiteral("/不在了.jpg")}});
    DM().insert(QStringLiteral("部门名称"), {{QStringLiteral("部门名称"), QStringLiteral("摄影部")}});

    inWindow<TygszForm>(QStringLiteral("TygszForm"), [&](TygszForm* w) {
        ui.onModal["TygszsForm"] = [&](QDialog* d) {
            auto* e = static_cast<TygszsForm*>(d);
            EXPECT_EQ(e->AddMode, 0);
            EXPECT_TRUE(e->Edit1->isReadOnly());
            // The department is treated like the position below: no entry matches, so none is
            // selected.
            EXPECT_EQ(e->ComboBox1->currentIndex(), -1) << "a position that is gone shows none";
            EXPECT_EQ(e->ComboBox2->currentIndex(), -1);
            EXPECT_TRUE(e->DateEdit1->text().isEmpty());
            // The path leads to no file, so the picture stays empty and opening the editor shows
            // no error.
            EXPECT_TRUE(e->Image1->pixmap().isNull());
            // Viewing is what reports the missing file; the viewer is not opened for it.
            e->N2Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("家具照片不存在！"));
            EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);

            e->N1Click();  // cancelled: nothing changes
            // ui.files was empty, which counts as a cancelled dialog, so the old path stays even
            // though its file is missing.
            EXPECT_EQ(e->PhotoPath, db.dir() + QStringLiteral("/不在了.jpg"));
            ui.files = {photo};
            e->N1Click();
            // The dialog starts in the documents folder, not in the folder of the path stored
            // before.
            EXPECT_EQ(ui.filesAsked.back().dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            EXPECT_TRUE(ui.filesAsked.back().filter.contains(QStringLiteral("*.png")));
            EXPECT_EQ(e->PhotoPath, photo);
            EXPECT_FALSE(e->Image1->pixmap().isNull());
            // Filled by the viewer's handler, as the viewer can be looked at only while it is
            // open.
            QSize viewed;
            ui.onModal["TphotoForm"] = [&](QDialog* viewer) {
                viewed = static_cast<TphotoForm*>(viewer)->Image1->pixmap().size();
                return QDialog::Rejected;
            };
            e->N2Click();
            EXPECT_EQ(viewed, QSize(40, 30)) << "the viewer shows the chosen file";

            // Nothing is selected as department. The old text is not quietly kept: the save is
            // refused until one is chosen.
            e->BitBtn1Click();
            EXPECT_EQ(ui.lastText(), QStringLiteral("部门名称不能为空！"));
            e->ComboBox2->setCurrentIndex(0);
            e->BitBtn1Click();
            return d->result();
        };
        w->BitBtn2Click();
    });
    // The position was not selected again, so the empty choice replaced 旧职位; the editor does not
    // refuse a missing position.
    EXPECT_EQ(text(QStringLiteral("select [照片]||'|'||[岗位级别]||'|'||[所在部门] from [员工信息]")),
              photo + QStringLiteral("||摄影部"));
}

// The list deletes the employee together with the commission rows that carry the name, but only
// after a yes.
TEST_F(CatalogueWindows, DeletingAnEmployeeAsksAndTakesHisCommissionRows)
{
    DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QStringLiteral("王五")}});
    DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), QStringLiteral("李四")}});
    DM().insert(QStringLiteral("员工业绩提成"), {{QStringLiteral("员工姓名"), QStringLiteral("王五")}});
    inWindow<TygszForm>(QStringLiteral("TygszForm"), [&](TygszForm* w) {
        ASSERT_TRUE(DM().ADODS_ygxx.locate(QStringLiteral("员工姓名"), QStringLiteral("王五")));
        // Two replies for two clicks, used in order: the first delete is turned down and the
        // second confirmed.
        ui.answers = {false, true};
        w->BitBtn3Click();
        EXPECT_EQ(ui.lastText(), QStringLiteral("确定删除该员工信息吗？"));
        // After the no, both employees are still listed.
        EXPECT_EQ(DM().ADODS_ygxx.recordCount(), 2);
        // No new locate is needed, because the refused delete left 王五 as the current row.
        w->BitBtn3Click();
        EXPECT_EQ(DM().ADODS_ygxx.recordCount(), 1);
    });
    EXPECT_EQ(column(QStringLiteral("select [员工姓名] from [员工信息]")), QStringList({QStringLiteral("李四")}));
    // The commission row went with the employee, although the window's question mentions only the
    // employee.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [员工业绩提成]")), 0);
}

} // namespace
} // namespace pelm::test
