#include "DialogLayout.h"
#include "GridKit.h"
#include "TestDb.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::TestDb;

namespace {

const QRgb kOrange = qRgb(255, 150, 50);
const QRgb kGreen = qRgb(50, 255, 50);

// Three goods lines of one order, the middle one issued, and a grid over them.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("insert into [摄影增加商品] ([客户编号],[商品名称],[单价],[数量],[出库]) values "
                "('KH1','水晶相框',120,1,1),('KH1','放大照片',35.5,2,0),('KH1','精装相册',880,1,1)");
        ds.setParam("khbh", "KH1");
    }

    // Shows the grid with the usual widths: 编号 hidden, then 会员编号, 客户编号, 商品名称, 单价, 数量 ...
    void showGrid(bool wholeRow = true)
    {
        model = setupGrid(&view, &ds, wholeRow);
        ds.open();
        setColumnWidths(&view, {0, 0, 60, 90, 60, 40, 0, 0, 0, 0, 0, 0, 0, 40});
        view.resize(420, 160);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    int col(const char* name) const { return ds.fieldIndex(QString::fromUtf8(name)); }
    QRect cell(int row, int column) const
    {
        const QRect r = view.visualRect(model->index(row, column));
        return QRect(view.viewport()->mapTo(&view, r.topLeft()), r.size());
    }
    QImage shot() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void click(int row, int column)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model->index(row, column)).center());
    }

    TestDb db;
    DataSet& ds = db.dm().ADOQ_syzjspkhbh;
    QTableView view;
    DataSetModel* model = nullptr;
};

bool isReddish(QRgb c) { return qRed(c) > 180 && qGreen(c) < 150 && qBlue(c) < 150; }

int countPixels(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// The part of a yes/no cell where the check box sits, and the inside of its frame, where the tick goes.
QRect boxArea(const QRect& cell, int half = 5)
{
    const QPoint c = cell.center();
    return QRect(c.x() - half, c.y() - half, 2 * half + 1, 2 * half + 1);
}
QRect tickArea(const QRect& cell) { return boxArea(cell, 3); }

} // namespace

TEST_F(GridTest, DrawsTheSelectedRowGreenWithRedTextAndOtherCellsWithOrangeLines)
{
    showGrid();
    ds.moveTo(1);
    const QImage img = shot();
    const int name = col("商品名称");

    // Selected row: green, red text, no orange lines.
    const QRect sel = cell(1, name);
    EXPECT_EQ(img.pixel(sel.right() - 3, sel.center().y()), kGreen);
    EXPECT_GT(countPixels(img, sel, isReddish), 5);
    EXPECT_NE(img.pixel(sel.center().x(), sel.bottom()), kOrange);
    EXPECT_NE(img.pixel(sel.right(), sel.center().y()), kOrange);

    // Unselected rows: orange along the bottom and the right edge, the ordinary background inside.
    for (int row : {0, 2}) {
        const QRect r = cell(row, name);
        EXPECT_EQ(img.pixel(r.center().x(), r.bottom()), kOrange) << row;
        EXPECT_EQ(img.pixel(r.right(), r.center().y()), kOrange) << row;
        EXPECT_EQ(img.pixel(r.right() - 3, r.center().y()), view.palette().color(QPalette::Base).rgb()) << row;
        EXPECT_EQ(countPixels(img, r, isReddish), 0) << row;
    }
}

// Where a cell's text lies: the leftmost and topmost pixel that passes the test, inside the cell lines.
QPoint textStart(const QImage& img, const QRect& cell, const std::function<bool(QRgb)>& ink)
{
    QPoint first(-1, -1);
    for (int y = cell.top(); y < cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right(); ++x)
            if (ink(img.pixel(x, y))) {
                first.setX(first.x() < 0 ? x : qMin(first.x(), x));
                first.setY(first.y() < 0 ? y : qMin(first.y(), y));
            }
    return first - cell.topLeft();
}

TEST_F(GridTest, MoneyAndCountsLineUpOnTheRightTheSelectedRowStartsItsTextTwoPixelsIn)
{
    showGrid();
    ds.moveTo(1);
    const QImage img = shot();
    auto dark = [](QRgb c) { return qGray(c) < 128 && c != kOrange; };
    const QFontMetrics fm(view.font());
    for (const char* field : {"单价", "数量"}) {
        const int c = col(field);
        for (int row : {0, 2}) {
            const QRect r = cell(row, c);
            const int width = fm.horizontalAdvance(model->index(row, c).data().toString());
            const QPoint at = textStart(img, r, dark);
            ASSERT_GE(at.x(), 0) << field << row;
            EXPECT_GE(at.x(), r.width() - width - 8) << field << " " << row << ": right-aligned";
        }
        // The selected row draws its text as every grid does: red, 2 px from the top-left corner.
        const QPoint at = textStart(img, cell(1, c), isReddish);
        EXPECT_GE(at.x(), 2) << field;
        EXPECT_LE(at.x(), 4) << field;
        EXPECT_GE(at.y(), 2) << field;
    }
    // Text stays on the left.
    const QPoint name = textStart(img, cell(0, col("商品名称")), dark);
    EXPECT_LE(name.x(), 6);
}

TEST_F(GridTest, DrawsYesNoCellsAsCheckBoxesOnEitherBackground)
{
    showGrid();
    ds.moveTo(2);  // the issued 精装相册
    const QImage img = shot();
    const int issued = col("出库");
    const QColor base = view.palette().color(QPalette::Base);
    auto dark = [](QRgb c) { return qGray(c) < 110; };
    auto drawn = [&](QRgb c) { return c != base.rgb() && c != kGreen && c != kOrange; };

    const QRect ticked = cell(0, issued), empty = cell(1, issued), selected = cell(2, issued);
    // A frame in every yes/no cell, a tick only where the value is true.
    for (const QRect& r : {ticked, empty, selected})
        EXPECT_GT(countPixels(img, boxArea(r), drawn), 10);
    EXPECT_GT(countPixels(img, tickArea(ticked), dark), 3);
    EXPECT_GT(countPixels(img, tickArea(selected), dark), 3);
    EXPECT_EQ(countPixels(img, tickArea(empty), dark), 0);
    // No "0"/"1" text beside the box.
    EXPECT_EQ(countPixels(img, QRect(ticked.left() + 1, ticked.top() + 1, 6, ticked.height() - 3), drawn), 0);

    // The selected row's box sits on green, without orange lines; the others keep theirs.
    EXPECT_EQ(img.pixel(selected.left() + 2, selected.top() + 2), kGreen);
    EXPECT_NE(img.pixel(selected.center().x(), selected.bottom()), kOrange);
    EXPECT_EQ(img.pixel(ticked.center().x(), ticked.bottom()), kOrange);
    EXPECT_EQ(img.pixel(empty.right(), empty.center().y()), kOrange);
}

TEST_F(GridTest, SingleCellSelectionPaintsOnlyTheChosenCell)
{
    showGrid(false);
    click(1, col("单价"));
    const QImage img = shot();
    const QRect chosen = cell(1, col("单价")), neighbour = cell(1, col("商品名称"));
    EXPECT_EQ(img.pixel(chosen.right() - 2, chosen.center().y()), kGreen);
    EXPECT_EQ(img.pixel(neighbour.center().x(), neighbour.bottom()), kOrange);
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_FALSE(view.selectionModel()->isSelected(model->index(1, col("商品名称"))));
}

TEST_F(GridTest, TickableYesNoCellsToggleOnAClickOnTheirBox)
{
    showGrid(false);
    const int issued = col("出库");
    model->setCheckableColumn(issued, true);
    auto issuedOf = [&](const char* goods) {
        return db.dm().sum("select [出库] from [摄影增加商品] where [商品名称]=:g", {{"g", QString::fromUtf8(goods)}});
    };

    click(1, issued);  // the box sits in the middle of the cell
    EXPECT_EQ(issuedOf("放大照片"), 1);
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_EQ(view.currentIndex(), model->index(1, issued)) << "the clicked cell is the one marked";

    // A click beside the box only selects the cell.
    const QRect r = view.visualRect(model->index(0, issued));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(issuedOf("水晶相框"), 1);
    EXPECT_EQ(ds.currentRow(), 0);
}

TEST_F(GridTest, CursorAndSelectionMoveTogether)
{
    showGrid();
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));

    // A click handler reads the clicked row from the data set.
    QString readInHandler;
    QObject::connect(&view, &QTableView::clicked, [&] { readInHandler = ds.field("商品名称").asString(); });
    click(2, col("数量"));
    EXPECT_EQ(ds.currentRow(), 2);
    EXPECT_EQ(readInHandler, "精装相册");

    // The cursor keys move the cursor too.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(ds.currentRow(), 1);

    // The data set moved by the window: the selection follows.
    ds.locate("商品名称", "水晶相框");
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(view.selectionModel()->isRowSelected(1, {}));

    // A walk to the end leaves no row selected, and a click on the row that was current works again.
    ds.moveTo(2);
    for (ds.first(); !ds.eof(); ds.next()) {
    }
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    click(2, col("数量"));
    EXPECT_EQ(ds.currentRow(), 2);
    EXPECT_EQ(readInHandler, "精装相册");

    // Re-opened, the grid shows the first row again.
    ds.close();
    ds.open();
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));
}

TEST_F(GridTest, ColumnsTooNarrowForTheirTitleAmountsOrCodesAreWidenedAndFreeTextIsNot)
{
    const QString code = QStringLiteral("6688000000012345");
    const QString name = QStringLiteral("水晶相册三十寸加厚版豪华典藏");
    db.dm().exec("insert into [摄影增加商品] ([会员编号],[客户编号],[商品名称],[单价],[数量]) values (:c,'KH1',:n,1,1)",
                 {{"c", code}, {"n", name}});
    model = setupGrid(&view, &ds);
    ds.open();
    setColumnWidths(&view, {0, 20, 200, 20, 20, 10});
    const QFontMetrics fm(view.font());
    const int whole = fm.horizontalAdvance(code);
    EXPECT_GE(view.columnWidth(1), whole) << "a code shows whole";
    EXPECT_EQ(view.columnWidth(2), 200) << "a width that is enough stays as given";
    EXPECT_GE(view.columnWidth(3), fm.horizontalAdvance(QStringLiteral("商品名称"))) << "the title shows whole";
    EXPECT_LT(view.columnWidth(3), fm.horizontalAdvance(name)) << "a name may end in …";
    EXPECT_GE(view.columnWidth(4), fm.horizontalAdvance(QStringLiteral("88888888.88"))) << "room for the longest amount";
    EXPECT_GE(view.columnWidth(5), fm.horizontalAdvance(QStringLiteral("数量")));

    // The widths follow the rows at each re-open: without the long code the column needs less again.
    db.dm().exec("delete from [摄影增加商品] where [会员编号]=:c", {{"c", code}});
    ds.close();
    ds.open();
    EXPECT_LT(view.columnWidth(1), whole);
    EXPECT_EQ(view.columnWidth(1), wholeColumnWidth(&view, 1));
}

TEST_F(GridTest, AShortListsWindowMakesRoomForItsWidenedColumnsUnlessItScrollsSideways)
{
    for (const bool sideways : {false, true}) {
        QDialog window;
        QTableView* grid = new QTableView(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        fixSizeAtLeast(&window, QSize(120, 160));  // drawn for a narrower font
        if (sideways)
            letScrollSideways(grid);
        setupGrid(grid, &ds);
        ds.open();
        QList<int> widths(ds.fieldCount(), 0);
        widths[2] = widths[3] = widths[4] = 20;  // 客户编号, 商品名称, 单价: all too narrow here
        setColumnWidths(grid, widths);
        window.show();
        QApplication::processEvents();
        const int total = grid->columnWidth(2) + grid->columnWidth(3) + grid->columnWidth(4);
        ASSERT_GT(total, 120);
        if (sideways) {
            EXPECT_EQ(window.width(), 120);
        } else {
            EXPECT_GE(grid->viewport()->width(), total) << "every column shows";
            EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window stays fixed, at its new size";
            EXPECT_LE(window.width(), window.screen()->availableGeometry().width());
        }
        ds.close();
    }
}

TEST_F(GridTest, WidthsAndHiddenColumnsSurviveReopenAndFilter)
{
    model = setupGrid(&view, &ds);
    setColumnWidths(&view, {0, 0, 70, 130});  // given before the data set opens
    ds.open();
    const int defaultWidth = view.horizontalHeader()->defaultSectionSize();
    auto check = [&](const char* when) {
        EXPECT_TRUE(view.isColumnHidden(0)) << when;
        EXPECT_TRUE(view.isColumnHidden(1)) << when;
        EXPECT_EQ(view.columnWidth(2), 70) << when;
        EXPECT_EQ(view.columnWidth(3), 130) << when;
        EXPECT_FALSE(view.isColumnHidden(4)) << when;
        EXPECT_EQ(view.columnWidth(4), defaultWidth) << when;
    };
    check("opened");

    view.setColumnWidth(3, 50);  // the user drags a column; a re-open restores the window's widths
    ds.close();
    ds.open();
    check("re-opened");
    ds.requery();
    check("requeried");

    // An empty list keeps its columns and centred titles.
    ds.setFilter(emptyGridFilter());
    ds.setFiltered(true);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->columnCount(), ds.fieldCount());
    check("filtered to nothing");
    EXPECT_EQ(model->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(view.selectionModel()->hasSelection());

    // New widths replace the old ones; columns beyond the list keep the width they have.
    ds.setFiltered(false);
    view.setColumnWidth(5, 33);
    setColumnWidths(&view, {40});
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_EQ(view.columnWidth(0), 40);
    EXPECT_EQ(view.columnWidth(5), 33);
}

TEST_F(GridTest, HasTheProgramsGridSettings)
{
    showGrid();
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(view.verticalHeader()->isVisible());
    EXPECT_TRUE(view.horizontalHeader()->isVisible());
    EXPECT_EQ(view.horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);
    EXPECT_EQ(view.horizontalHeader()->defaultAlignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // 12 pixels, in a font that really has the Chinese glyphs of the titles.
    const QFont titles = view.horizontalHeader()->font();
    EXPECT_EQ(titles.pixelSize(), 12);
    const QFontInfo used(titles);
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(used.family())) << used.family().toStdString();

    // A window that calls setupGrid again gets a fresh model, still following the cursor.
    DataSetModel* again = setupGrid(&view, &ds);
    EXPECT_NE(again, model);
    model = again;
    ds.moveTo(2);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(2, {}));
}

TEST(EmptyGridSentinel, ConditionsNoRowMeets)
{
    EXPECT_EQ(kEmptyGridSentinel, "XXXYYYZZZ");
    EXPECT_EQ(emptyGridSentinelDate(), QDate(2000, 1, 1));
    const Filter f = emptyGridFilter();
    ASSERT_EQ(f.conditions().size(), 1);
    EXPECT_EQ(f.conditions()[0].field, "客户编号");
    EXPECT_TRUE(Filter::matches(f.conditions()[0], "XXXYYYZZZ"));
    EXPECT_FALSE(Filter::matches(f.conditions()[0], "KH1"));
}

TEST(FillStaffList, ListsNamesInTableOrderWithTheLeadingEntryFirst)
{
    TestDb db;
    QComboBox one, two;
    one.addItems({"旧名字"});
    QSignalSpy changes(&one, &QComboBox::currentIndexChanged);

    // An empty staff table: only the leading entry, or nothing.
    FillStaffList(&one, "所有员工");
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(one.currentText(), "所有员工");
    FillStaffList(&one);
    EXPECT_EQ(one.count(), 0);

    db.exec("insert into [员工信息] ([员工姓名]) values ('王五'),('张三'),('李四')");
    const QStringList inTableOrder{"王五", "张三", "李四"};
    auto items = [](const QComboBox& b) {
        QStringList out;
        for (int i = 0; i < b.count(); ++i)
            out << b.itemText(i);
        return out;
    };

    FillStaffList(&one);
    EXPECT_EQ(items(one), inTableOrder);
    EXPECT_EQ(one.currentIndex(), -1);  // no name is chosen for the user

    FillStaffList(&one, &two, "所有员工");
    EXPECT_EQ(items(one), QStringList{"所有员工"} + inTableOrder);
    EXPECT_EQ(items(two), items(one));
    EXPECT_EQ(one.currentIndex(), 0);
    EXPECT_EQ(two.currentText(), "所有员工");

    EXPECT_EQ(changes.count(), 0);  // filling runs no change handler
    EXPECT_FALSE(db.dm().ADODS_list.isOpen());
}

TEST(MoneyFields, ComputedSumsShowAsMoneyAcrossReopens)
{
    TestDb db;
    db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("交款项目"), QStringLiteral("预约收款")},
                                               {QStringLiteral("金额"), 700.0},
                                               {QStringLiteral("交款时间"), QDate(2024, 3, 5)}});
    DataSet& ds = db.dm().ADOQ_srhz;
    ds.setParam(QStringLiteral("time1"), QStringLiteral("2024-03-01"));
    ds.setParam(QStringLiteral("time2"), QStringLiteral("2024-03-31"));
    QTableView view;
    DataSetModel* model = setupGrid(&view, &ds);
    ds.open();
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("700"));  // a sum has no column type
    model->setMoneyFields({QStringLiteral("金额")});
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("700.00"));
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("预约收款"));
    ds.close();
    ds.open();
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("700.00"));
}

// A grid made in one call over a data set shows the window's widths and amounts from its first open,
// and a right click makes the clicked row the data set's row before the menu acts on it.
TEST(MadeGrid, OpensWithItsWidthsAndAmountsAndRightClickMovesTheCursorUnderTheMenu)
{
    TestDb db;
    for (double amount : {700.0, 35.5})
        db.dm().insert(QStringLiteral("交款明细"), {{QStringLiteral("交款项目"), amount > 100 ? QStringLiteral("预约收款") : QStringLiteral("选片收款")},
                                                   {QStringLiteral("金额"), amount},
                                                   {QStringLiteral("交款时间"), QDate(2024, 3, 5)}});
    DataSet& ds = db.dm().ADOQ_srhz;
    ds.setParam(QStringLiteral("time1"), QStringLiteral("2024-03-01"));
    ds.setParam(QStringLiteral("time2"), QStringLiteral("2024-03-31"));
    QWidget window;
    QTableView* grid = makeGrid(&window, QStringLiteral("DBGrid4"), &ds, {0, 90}, {QStringLiteral("金额")});
    QMenu menu;
    menu.addAction(QStringLiteral("删除"));
    popUpMenuOnGrid(grid, &menu);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);

    EXPECT_EQ(grid->objectName(), QStringLiteral("DBGrid4"));
    EXPECT_EQ(grid->parentWidget(), &window);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->columnWidth(1), qMax(90, wholeColumnWidth(grid, 1)));
    QStringList amounts;
    for (int r = 0; r < 2; ++r)
        amounts << grid->model()->index(r, 1).data().toString();
    EXPECT_TRUE(amounts.contains(QStringLiteral("700.00")) && amounts.contains(QStringLiteral("35.50"))) << amounts.join(' ').toStdString();

    window.resize(300, 200);
    window.show();
    grid->resize(280, 180);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ds.first();
    const QPoint onSecondRow = grid->visualRect(grid->model()->index(1, 1)).center();
    emit grid->customContextMenuRequested(onSecondRow);
    EXPECT_EQ(ds.currentRow(), 1);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    emit grid->customContextMenuRequested(QPoint(5, grid->viewport()->height() - 2));  // below the rows
    EXPECT_EQ(ds.currentRow(), 1);
}
