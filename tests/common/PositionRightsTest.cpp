#include "PositionRights.h"
#include "Session.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace pelm::test {
namespace {

class PositionRightsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.dm().insert("职位信息", {{"职位", "店长"}, {"打折权限", 0.0}, {"赠送商品", true}});
        db.dm().insert("职位信息", {{"职位", "门市"}, {"打折权限", 0.9}, {"赠送商品", false}});
        db.dm().insert("职位信息", {{"职位", "门市"}, {"打折权限", 0.5}, {"赠送商品", true}});  // the first one counts
        db.dm().insert("职位信息", {{"职位", "普通员工"}, {"打折权限", 0.95}, {"赠送商品", false}});
        db.dm().insert("职位信息", {{"职位", "助理"}});  // stored without a discount right
        db.dm().insert("员工信息", {{"员工姓名", "小王"}, {"岗位级别", "门市"}});
        db.dm().insert("员工信息", {{"员工姓名", "老李"}, {"岗位级别", "店长"}});
        db.dm().insert("员工信息", {{"员工姓名", "小赵"}, {"岗位级别", "已撤销的职位"}});
        db.dm().insert("员工信息", {{"员工姓名", "小钱"}, {"岗位级别", "助理"}});
    }
    TestDb db;
};

TEST_F(PositionRightsTest, TheOperatorsPositionGivesHisRights)
{
    struct Case {
        const char* who;
        WithoutStaffRow without;
        double discount;
        bool gifts;
    };
    const Case cases[] = {
        {"小王", WithoutStaffRow::AsOrdinaryStaff, 0.9, false},   // first row of his position
        {"老李", WithoutStaffRow::AsOrdinaryStaff, 0.0, true},    // 0: no limit
        {"小赵", WithoutStaffRow::AsOrdinaryStaff, 1.0, true},    // a position without a row: defaults
        {"小钱", WithoutStaffRow::AsOrdinaryStaff, 1.0, false},   // no discount right stored: 1
        {"前台", WithoutStaffRow::AsOrdinaryStaff, 0.95, false},  // no staff row: as 普通员工
        {"前台", WithoutStaffRow::Defaults, 1.0, true},           // no staff row: the defaults
        {"超级用户", WithoutStaffRow::AsOrdinaryStaff, 0.0, true},  // never limited
    };
    for (const Case& c : cases) {
        const PositionRights r = PositionRightsOf(QString::fromUtf8(c.who), c.without);
        EXPECT_EQ(r.discountRight, c.discount) << c.who;
        EXPECT_EQ(r.freeGifts, c.gifts) << c.who;
    }
    // Without a 普通员工 row the ordinary staff get the defaults too.
    db.dm().remove("职位信息", {{"职位", "普通员工"}});
    const PositionRights r = PositionRightsOf(QStringLiteral("前台"));
    EXPECT_EQ(r.discountRight, 1.0);
    EXPECT_TRUE(r.freeGifts);
}

} // namespace
} // namespace pelm::test
