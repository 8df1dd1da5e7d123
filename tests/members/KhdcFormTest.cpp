#include "KhdcForm.h"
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

} // namespace
} // namespace pelm::test
