// The main window's and the hub's commands reaching the order review and the flow-status editor:
// they need the shell, so they run with its tests.
#include "EntryKit.h"
#include "FulfilmentWindows.h"
#include "GridKit.h"
#include "MainForm.h"
#include "MrtxForm.h"
#include "OrderReview.h"
#include "ReviewFixture.h"
#include "ShddForm.h"
#include "WidgetReads.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace pelm::test {
namespace {

class ReviewWindows : public ReviewTest {
protected:
    void SetUp() override
    {
        ReviewTest::SetUp();
        RegisterFulfilmentWindows();
        ui.pinClock(QDateTime(QDate(2024, 3, 31), QTime(10, 0)));
        addStaff(QStringLiteral("王芳"));
        addStaff(QStringLiteral("赵敏"));
    }
    void TearDown() override
    {
        destroyWindows();
        ReviewTest::TearDown();
    }
    static QStringList costs(const TshddForm* w)
    {
        return {w->Label35->text(), w->Label36->text(), w->Label37->text()};
    }
    static QStringList zeroCosts()
    {
        return {QStringLiteral("套系成本：0.00"), QStringLiteral("二次成本：0.00"), QStringLiteral("成本合计：0.00")};
    }
    // Nothing of an order is shown.
    static void expectEmpty(const TshddForm* w)
    {
        for (const QLineEdit* e : {w->Edit2, w->Edit3, w->Edit4, w->Edit5, w->Edit6, w->Edit7, w->Edit8, w->Edit9,
                                   w->Edit10, w->Edit11, w->Edit12})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        for (const CurrencyEdit* e : {w->CurrencyEdit1, w->CurrencyEdit2, w->CurrencyEdit3, w->CurrencyEdit4, w->CurrencyEdit10})
            EXPECT_EQ(e->text(), QStringLiteral("0.00")) << e->objectName().toStdString();
        for (const DateEdit* e : {w->DateEdit3, w->DateEdit4, w->DateEdit5, w->DateEdit6})
            EXPECT_TRUE(e->isEmpty()) << e->objectName().toStdString();
        for (const QCheckBox* c : {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4})
            EXPECT_FALSE(c->isChecked());
        EXPECT_TRUE(w->Label7->text().isEmpty());
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
        EXPECT_EQ(w->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(costs(w), zeroCosts());
        for (const QTableView* g : {w->DBGrid1, w->DBGrid2, w->DBGrid3, w->DBGrid4})
            EXPECT_EQ(g->model()->rowCount(), 0) << g->objectName().toStdString();
    }
};

TEST_F(ReviewWindows, CommandsOpenTheReviewReadyForAPeriodAndRefuseWithoutTheRight)
{
    RegisterAllWindows();
    addOrder(QStringLiteral("KH1"), QStringLiteral("A1"), QStringLiteral("2024-02-29"));
    int opened = 0;
    ui.onModal["TshddForm"] = [&](QDialog* d) {
        auto* w = static_cast<TshddForm*>(d);
        ++opened;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("审核定单"));
        EXPECT_EQ(w->DateEdit1->text(), QStringLiteral("2024-03-01"));
        EXPECT_EQ(w->DateEdit2->text(), QStringLiteral("2024-03-31"));
        EXPECT_EQ(w->ComboBox1->count(), 0);
        EXPECT_TRUE(w->ComboBox1->currentText().isEmpty());
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(items(w->ComboBox2), (QStringList{QStringLiteral("王芳"), QStringLiteral("赵敏")}));
        expectEmpty(w);
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(w->DBGrid2->columnWidth(4), qMax(50, wholeColumnWidth(w->DBGrid2, 4)));
        EXPECT_EQ(w->DBGrid3->columnWidth(2), 80);
        EXPECT_EQ(column(w->DBGrid3, QStringLiteral("交款项目")), QStringList());
        EXPECT_EQ(w->Label4->text(), QStringLiteral("提示：先定义时间段，然后点开始审核，选择不同客户请点审核入口."));

        // The one order lies a day before the period.
        ui.messages.clear();
        w->BitBtn1->click();
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastText(), ReviewText::NoOrderInPeriod);
        EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
        EXPECT_EQ(w->ComboBox1->count(), 0);
        expectEmpty(w);

        // Left on an order, the next opening starts afresh.
        w->Edit1->setText(QStringLiteral("A1"));
        w->BitBtn2->click();
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("KH1"));
        w->DateEdit1->setDate(QDate(2020, 1, 1));
        return QDialog::Rejected;
    };
    mainForm()->ToolButton5Click();
    mrtxForm()->BitBtn14Click();
    mrtxForm()->BitBtn32Click();
    EXPECT_EQ(opened, 3);

    ui.onModal["TxglcztForm"] = [](QDialog*) { return QDialog::Rejected; };
    mainForm()->ToolButton3Click();
    EXPECT_EQ(ui.modalsShown.back(), QStringLiteral("pelm::TxglcztForm"));

    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','审核定单',0)"));
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','修改流程',0)"));
    CurrentOperator = QStringLiteral("小王");
    ui.messages.clear();
    ui.modalsShown.clear();
    mainForm()->ToolButton5Click();
    mrtxForm()->BitBtn14Click();
    mrtxForm()->BitBtn32Click();
    mainForm()->ToolButton3Click();
    EXPECT_TRUE(ui.modalsShown.empty());
    ASSERT_EQ(ui.messages.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui.messages[i].text, QStringLiteral("对不起，您无权进行审核定单操作！"));
    EXPECT_EQ(ui.messages[3].text, QStringLiteral("对不起，您无权进行修改流程操作！"));
    EXPECT_EQ(ui.messages[3].icon, Icon::Error);
}

} // namespace
} // namespace pelm::test
