/*
 * Drives the customer survey dialog as a user would and reads the stored row of [客户调查] back. One
 * test opens it with no order behind it, the other from the customer details of a booking saved
 * just before. The dialog is modal, so the callback or the answers that tick its boxes must be in
 * place before the call that opens it. Ticked captions of one question are joined in box order
 * into one column, each closed by "；".
 */
#include "BookingSave.h"
#include "KhdcForm.h"
#include "KhxxzlForm.h"
#include "MembersFixture.h"
#include "MembersWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pelm::test {
namespace {

TEST_F(SurveyWindow, TheMenuOpensASurveyOfNobodysOrderWithEveryBoxLabelledAndClear)
{
    TkhdcForm* f = khdcForm();
    // The form is left dirty on purpose: an order number and a ticked box. The callback expects
    // both gone, so opening without an order has to reset the form.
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
        // Box 20 belongs to another question than boxes 0 and 2, so its caption lands in a column
        // of its own.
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

// The customer details after a booking open the survey by its key; the survey reads their order.
TEST_F(SurveyWindow, TheSurveyOfABookedOrderCarriesTheOrdersHead)
{
    db.exec(QStringLiteral("insert into [套系名称] ([套系名称]) values ('浪漫套系')"));
    Booking b;
    b.card = QStringLiteral("C9");
    b.manualNo = QStringLiteral("S-9");
    b.groom = QStringLiteral("张伟");
    b.bride = QStringLiteral("李娜");
    b.package = QStringLiteral("浪漫套系");
    b.packagePrice = Money::fromYuan(3299.5);
    b.bookedOn = QDate(2026, 6, 15);
    b.operatorName = CurrentOperator;
    // Saving the booking yields the customer number, the key that ties the survey row to the
    // order.
    const QString no = SaveBooking(b).customerNo;

    TkhxxzlForm* details = khxxzlForm();
    details->Prepare(b.card, no, b.groom, b.bride, QDate());
    // Box 19 answers the reason for choosing the shop and box 24 the impression of it, hence two
    // columns with one caption each.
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
    // The item is renamed between two openings, so the captions must be read again. Qt takes '&'
    // in a caption as a shortcut mark; any escaping for display must not reach the stored answer.
    answerWith({24});
    details->BitBtn2Click();
    EXPECT_EQ(counted("客户调查本店感觉", QStringLiteral("服务&环境")), 1);
}

} // namespace
} // namespace pelm::test
