#include "BookingSave.h"
#include "KhdcForm.h"
#include "KhxxzlForm.h"
#include "MainForm.h"
#include "MembersWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"
#include "Windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pelm::test {
namespace {

class SurveyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        RegisterMembersWindows();
    }
    void TearDown() override
    {
        destroyWindows();
        CurrentOperator.clear();
    }
    double counted(const char* table, const QString& caption)
    {
        return db.dm().sum(QStringLiteral("select sum([数量]) from [%1] where [调查项目]=:c").arg(QString::fromUtf8(table)),
                           {{QStringLiteral("c"), caption}});
    }
    // Ticks the boxes (1-based) of the survey on screen and saves it.
    void answerWith(std::vector<int> boxes)
    {
        ui.onModal[QStringLiteral("TkhdcForm")] = [boxes](QDialog* d) {
            auto* survey = static_cast<TkhdcForm*>(d);
            survey->show();  // ticked by the mouse, as the couple does
            for (int n : boxes)
                QTest::mouseClick(survey->CheckBoxes[static_cast<size_t>(n - 1)], Qt::LeftButton, {},
                                  QPoint(4, survey->CheckBoxes[static_cast<size_t>(n - 1)]->height() / 2));
            QTest::mouseClick(survey->BitBtn1, Qt::LeftButton);
            return survey->result();
        };
    }
    TestDb db;
    ui::ScriptedUi ui;
};

TEST_F(SurveyWindow, TheMenuOpensASurveyOfNobodysOrderWithEveryBoxLabelledAndClear)
{
    TkhdcForm* f = khdcForm();
    f->Prepare(QStringLiteral("KH7"));
    f->CheckBoxes[4]->setChecked(true);
    ui.onModal[QStringLiteral("TkhdcForm")] = [](QDialog* d) {
        auto* survey = static_cast<TkhdcForm*>(d);
        EXPECT_EQ(survey->CustomerNo, QString());
        EXPECT_FALSE(survey->CheckBoxes[4]->isChecked());
        EXPECT_EQ(survey->CheckBoxes[6]->text(), QStringLiteral("城东某婚纱影楼"));
        EXPECT_EQ(survey->CheckBoxes[27]->text(), QStringLiteral("有待改进"));
        // Ticked 3 then 1: the answer lists them in box order.
        survey->CheckBoxes[2]->setChecked(true);
        survey->CheckBoxes[0]->setChecked(true);
        survey->CheckBoxes[20]->setChecked(true);
        QTest::mouseClick(survey->BitBtn1, Qt::LeftButton);
        return survey->result();
    };
    openTarget(QStringLiteral("TkhdcForm"), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("感谢您的调查配合！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    const auto stored = db.dm().allOf(QStringLiteral("select * from [客户调查]"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("客户编号")), QString());
    EXPECT_EQ(stored[0].text(QStringLiteral("入店原因调查")), QStringLiteral("亲友介绍；网络宣传；"));
    EXPECT_EQ(stored[0].text(QStringLiteral("最终选择本店的原因")), QStringLiteral("服务态度好；"));

    // "取消" writes nothing.
    ui.onModal[QStringLiteral("TkhdcForm")] = [](QDialog* d) {
        auto* survey = static_cast<TkhdcForm*>(d);
        survey->CheckBoxes[1]->setChecked(true);
        QTest::mouseClick(survey->BitBtn2, Qt::LeftButton);
        return survey->result();
    };
    openTarget(QStringLiteral("TkhdcForm"), nullptr);
    EXPECT_EQ(db.dm().allOf(QStringLiteral("select * from [客户调查]")).size(), 1u);
}

TEST_F(SurveyWindow, EachMainWindowCommandTakesASurveyOfNobodysOrderAndCountsItsTicks)
{
    RegisterAllWindows();
    khdcForm()->Prepare(QStringLiteral("KH7"));  // a booking's survey before: the commands forget it
    const QString first = QStringLiteral("亲友介绍");
    const QString third = QStringLiteral("网络宣传");

    answerWith({3, 1});
    mainForm()->N81Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("感谢您的调查配合！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    auto stored = db.dm().allOf(QStringLiteral("select * from [客户调查] order by [编号]"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("客户编号")), QString());
    EXPECT_EQ(stored[0].text(QStringLiteral("手工编号")), QString());
    EXPECT_EQ(stored[0].money(QStringLiteral("套系价格")), Money());
    EXPECT_EQ(stored[0].text(QStringLiteral("入店原因调查")), first + QStringLiteral("；") + third + QStringLiteral("；"));
    EXPECT_EQ(stored[0].text(QStringLiteral("比较过几家影楼")), QString());
    EXPECT_EQ(counted("客户调查入店原因", first), 1);
    EXPECT_EQ(counted("客户调查入店原因", third), 1);

    // The same answers through the other two commands count on.
    mainForm()->N90Click();
    EXPECT_EQ(counted("客户调查入店原因", first), 2);
    EXPECT_EQ(counted("客户调查入店原因", third), 2);
    answerWith({});
    mainForm()->fcOutlookBar1OutlookList2Items5Click();
    stored = db.dm().allOf(QStringLiteral("select * from [客户调查] order by [编号]"));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].text(QStringLiteral("入店原因调查")), QString());
    EXPECT_EQ(ui.lastText(), QStringLiteral("感谢您的调查配合！"));
    EXPECT_EQ(db.dm().sum(QStringLiteral("select count(*) from [客户调查入店原因]")), 2);

    // Two boxes showing one caption count it twice in one save; the compared studios keep their own count.
    db.exec(QStringLiteral("update [入店原因] set [入店原因]='亲友介绍' where [入店原因]='路过本店'"));
    answerWith({1, 2, 7});
    mainForm()->N81Click();
    EXPECT_EQ(counted("客户调查入店原因", first), 4);
    EXPECT_EQ(counted("客户调查比较影楼", QStringLiteral("城东某婚纱影楼")), 1);
    EXPECT_EQ(db.dm().sum(QStringLiteral("select count(*) from [客户调查入店原因]")), 2);

    // Refused: no survey opens.
    ui.modalsShown.clear();
    db.exec(QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values ('小王','x')"));
    db.exec(QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能名称],[操作权限]) values ('小王','客户调查',0)"));
    CurrentOperator = QStringLiteral("小王");
    mainForm()->N90Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("对不起，您无权进行客户调查操作！"));
    EXPECT_TRUE(ui.modalsShown.empty());
}

TEST_F(SurveyWindow, TheSurveyOfABookedOrderCarriesTheOrdersHead)
{
    RegisterAllWindows();
    db.exec(QStringLiteral("insert into [套系名称] ([套系名称]) values ('浪漫套系')"));
    Booking b;
    b.card = QStringLiteral("C9");
    b.manualNo = QStringLiteral("S-9");
    b.groom = QStringLiteral("张伟");
    b.bride = QStringLiteral("李娜");
    b.package = QStringLiteral("浪漫套系");
    b.packagePrice = 3299.5;
    b.bookedOn = QDate(2026, 6, 15);
    b.operatorName = CurrentOperator;
    const QString no = SaveBooking(b).customerNo;

    TkhxxzlForm* details = khxxzlForm();
    details->Prepare(b.card, no, b.groom, b.bride, QDate());
    answerWith({19, 24});
    details->BitBtn2Click();
    const auto stored = db.dm().allOf(QStringLiteral("select * from [客户调查]"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(QStringLiteral("客户编号")), no);
    EXPECT_EQ(stored[0].text(QStringLiteral("手工编号")), QStringLiteral("S-9"));
    EXPECT_EQ(stored[0].text(QStringLiteral("会员编号")), QStringLiteral("C9"));
    EXPECT_EQ(stored[0].text(QStringLiteral("男宾姓名")), QStringLiteral("张伟"));
    EXPECT_EQ(stored[0].text(QStringLiteral("女宾姓名")), QStringLiteral("李娜"));
    EXPECT_EQ(stored[0].text(QStringLiteral("套系名称")), QStringLiteral("浪漫套系"));
    EXPECT_EQ(stored[0].money(QStringLiteral("套系价格")), Money::fromYuan(3299.5));
    EXPECT_EQ(stored[0].text(QStringLiteral("最终选择本店的原因")), QStringLiteral("价格合理；"));
    EXPECT_EQ(stored[0].text(QStringLiteral("对本店的感觉")), QStringLiteral("环境优雅；"));

    // A caption with '&' is stored as the item table holds it.
    db.exec(QStringLiteral("update [本店感觉] set [对本店的感觉]='服务&环境' where [对本店的感觉]='环境优雅'"));
    answerWith({24});
    details->BitBtn2Click();
    EXPECT_EQ(counted("客户调查本店感觉", QStringLiteral("服务&环境")), 1);
}

} // namespace
} // namespace pelm::test
