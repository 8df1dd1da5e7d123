/*
 * Checks how the survey's boxes get their captions and what saving a survey writes. Captions from
 * several tables are dealt out to the boxes by one count that runs on from group to group, so a
 * missing row in one table moves the texts of those after it. A save writes one row with the
 * answers and the order's data, and adds each ticked text to the counter table of its group.
 */
#include "InStoreSurvey.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace pelm::test {
namespace {

class InStoreSurvey : public ::testing::Test {
protected:
    // Gives the first column of the first row as a number. No row gives 0, and so does the null
    // that a sum over no rows returns, so a caption never counted reads as 0.
    double number(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->value(row->fieldNames().value(0)).toDouble() : 0;
    }
    // The table name is put into the SQL text because a name cannot be bound as a parameter; the
    // caption can, and is.
    double count(const char* counterTable, const QString& caption)
    {
        return number(QStringLiteral("select sum([数量]) from [%1] where [调查项目]=:c").arg(QString::fromUtf8(counterTable)),
                      {{QStringLiteral("c"), caption}});
    }
    TestDb db;
    ui::ScriptedUi ui;
};

TEST_F(InStoreSurvey, TheBoxesTakeTheItemTextsByOneRunningCount)
{
    const auto captions = SurveyBoxCaptions();
    // Indexes start at 0. Pairs such as 5 and 6 or 17 and 18 sit where one group ends and the next
    // begins, which is where a wrong count shows first.
    EXPECT_EQ(captions[0], QStringLiteral("亲友介绍"));
    EXPECT_EQ(captions[5], QStringLiteral("宣传单页"));
    EXPECT_EQ(captions[6], QStringLiteral("城东某婚纱影楼"));
    EXPECT_EQ(captions[17], QStringLiteral("其他影楼"));
    EXPECT_EQ(captions[18], QStringLiteral("价格合理"));
    EXPECT_EQ(captions[23], QStringLiteral("环境优雅"));
    EXPECT_EQ(captions[27], QStringLiteral("有待改进"));

    // One reason fewer shifts every later row: box 6 gets nothing, box 7 the compared studios'
    // second row, and the last box of the last group is left as it was.
    db.exec(QStringLiteral("delete from [入店原因] where [入店原因]='宣传单页'"));
    const auto shifted = SurveyBoxCaptions();
    // Only five reasons are left, so the first compared studio takes the sixth count. That box
    // belongs to the reasons and stays without a caption, and the studios begin with their second
    // row.
    EXPECT_FALSE(shifted[5].has_value());
    EXPECT_EQ(shifted[6], QStringLiteral("城西某婚纱影楼"));
    EXPECT_EQ(shifted[23], QStringLiteral("服务热情"));
    EXPECT_FALSE(shifted[27].has_value());
}

TEST_F(InStoreSurvey, ASaveStoresTheAnswersWithTheOrderAndCountsEveryTick)
{
    // Every order field checked below is filled here; the survey is saved with just the customer
    // number, so the rest has to be read from this row.
    db.dm().insert(QStringLiteral("摄影流程"), {{QStringLiteral("客户编号"), QStringLiteral("KH3")}, {QStringLiteral("手工编号"), QStringLiteral("S9")},
                                                {QStringLiteral("会员编号"), QStringLiteral("C3")}, {QStringLiteral("女宾姓名"), QStringLiteral("李娜")},
                                                {QStringLiteral("男宾姓名"), QStringLiteral("张伟")}, {QStringLiteral("套系名称"), QStringLiteral("浪漫套系")},
                                                {QStringLiteral("套系价格"), 3000}});
    SurveyAnswers a;
    a[0] = QStringList{QStringLiteral("亲友介绍"), QStringLiteral("网络宣传")};
    a[2] = QStringList{QStringLiteral("价格合理"), QStringLiteral("价格合理")};  // two boxes showing one text
    SaveSurvey(QStringLiteral("KH3"), a);
    // A survey without a customer number is still stored, with empty order fields and a price of
    // zero, and its ticks count too.
    SaveSurvey(QString(), SurveyAnswers{{QStringList{QStringLiteral("亲友介绍")}, {}, {}, {}}});

    const auto stored = db.dm().allOf(QStringLiteral("select * from [客户调查] order by [编号]"));
    ASSERT_EQ(stored.size(), 2u);
    // Every text is followed by the separator, the last one included; a group without ticks is an
    // empty text with no separator.
    EXPECT_EQ(stored[0].text(QStringLiteral("入店原因调查")), QStringLiteral("亲友介绍；网络宣传；"));
    EXPECT_EQ(stored[0].text(QStringLiteral("比较过几家影楼")), QString());
    EXPECT_EQ(stored[0].text(QStringLiteral("最终选择本店的原因")), QStringLiteral("价格合理；价格合理；"));
    EXPECT_EQ(stored[0].text(QStringLiteral("手工编号")), QStringLiteral("S9"));
    EXPECT_EQ(stored[0].text(QStringLiteral("会员编号")), QStringLiteral("C3"));
    EXPECT_EQ(stored[0].text(QStringLiteral("女宾姓名")), QStringLiteral("李娜"));
    EXPECT_EQ(stored[0].money(QStringLiteral("套系价格")), Money::fromYuan(3000));
    EXPECT_EQ(stored[0].date(QStringLiteral("调查日期")), QDate(2026, 6, 15));
    EXPECT_EQ(stored[1].text(QStringLiteral("客户编号")), QString());
    EXPECT_EQ(stored[1].text(QStringLiteral("套系名称")), QString());
    EXPECT_EQ(stored[1].money(QStringLiteral("套系价格")), Money());

    // One tick from each of the two surveys.
    EXPECT_EQ(count("客户调查入店原因", QStringLiteral("亲友介绍")), 2);
    EXPECT_EQ(count("客户调查入店原因", QStringLiteral("网络宣传")), 1);
    EXPECT_EQ(count("客户调查选择本店", QStringLiteral("价格合理")), 2);
    // The repeated text raised one row to 2 instead of adding a second row.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [客户调查选择本店]")), 1);
    EXPECT_EQ(count("客户调查比较影楼", QStringLiteral("亲友介绍")), 0);  // each group counts on its own
}

} // namespace
} // namespace pelm::test
