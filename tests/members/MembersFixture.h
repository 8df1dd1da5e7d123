/*
 * Gives tests of the members' windows a database, scripted dialogs, and helpers that seed rows and
 * read values back. gtest builds a new fixture object for each test, so db and ui start afresh,
 * while the operator, the studio name and the windows live outside it and need SetUp and TearDown.
 * MembersTest carries the row helpers, and the window and satisfaction fixtures build on it; the
 * two survey fixtures stand alone. A test seeds rows, puts a handler into ui.onModal under the
 * form's name, opens the window and then reads the tables.
 */
#pragma once

#include "KhdcForm.h"
#include "MembersWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace pelm::test {

// A fresh database, the super user at the counter, the clock pinned, and the rows member tests need.
class MembersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        StudioName = QStringLiteral("示例婚纱摄影");
    }
    // Both globals outlive the fixture object; left filled, they would carry over into the next
    // test.
    void TearDown() override
    {
        CurrentOperator.clear();
        StudioName.clear();
    }

    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    // Takes the first column of the first row, whatever its name. An empty string comes back both
    // for no row and for an empty value, so a test that must tell them apart has to look at the
    // row itself.
    QString text(const QString& sql, const Params& params = {})
    {
        const auto row = db.dm().firstOf(sql, params);
        return row ? row->field(row->fieldNames().value(0)).asString() : QString();
    }
    qint64 addMember(const QString& card, const QString& groom, const QString& bride, double earned = 0,
                     double redeemed = 0, double remaining = 0, const QString& photo = {})
    {
        // Some columns are derived: card V1 with 20 points earned gets ID-V1, the phone 139V1 and
        // a spending total of 200. The remaining points are stored as passed, not computed from
        // earned minus redeemed, so the caller keeps the three consistent.
        return db.dm().insert(QStringLiteral("贵宾信息"), {{"会员卡号", card},
                                                         {"男宾姓名", groom},
                                                         {"女宾姓名", bride},
                                                         {"身份证号", QStringLiteral("ID-") + card},
                                                         {"联系电话", QStringLiteral("139") + card},
                                                         {"消费汇总", earned * 10},
                                                         {"会员积分", earned},
                                                         {"积分返利", redeemed},
                                                         {"剩余积分", remaining},
                                                         {"照片", photo}});
    }
    // A booked order of the card, with a referrer card and its package price and discount.
    void addOrder(const QString& no, const QString& card, const QString& bookedOn, const QString& referrer = {},
                  double price = 0, double discount = 0, bool booked = true)
    {
        // Both names come from the order number, not from the card: order KH1 gets 新郎KH1 and
        // 新娘KH1, whatever names the member row holds.
        db.dm().insert(QStringLiteral("摄影流程"), {{"客户编号", no},
                                                   {"会员编号", card},
                                                   {"男宾姓名", QStringLiteral("新郎") + no},
                                                   {"女宾姓名", QStringLiteral("新娘") + no},
                                                   {"预约时间", bookedOn},
                                                   {"推荐人员", referrer},
                                                   {"套系名称", QStringLiteral("婚纱套系A")},
                                                   {"套系价格", price},
                                                   {"套系打折", discount},
                                                   {"预约", booked}});
    }
    void addGoods(const QString& code, const QString& name, double price, int stock, const QString& kind,
                  const QString& category)
    {
        db.dm().insert(QStringLiteral("商品信息"), {{"商品编号", code},
                                                   {"商品名称", name},
                                                   {"卖价", price},
                                                   {"数量", stock},
                                                   {"商品属性", kind},
                                                   {"商品分类", category}});
    }
    void addStaff(const QString& name)
    {
        db.dm().insert(QStringLiteral("员工信息"), {{"员工姓名", name}});
    }
    double stock(const QString& code)
    {
        return number(QStringLiteral("select [数量] from [商品信息] where [商品编号]=:c"), {{"c", code}});
    }
    double memberValue(const QString& card, const QString& column)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text while the card
        // is bound.
        return number(QStringLiteral("select [%1] from [贵宾信息] where [会员卡号]=:c").arg(column), {{"c", card}});
    }
    double count(const QString& table)
    {
        return number(QStringLiteral("select count(*) from [%1]").arg(table));
    }

    TestDb db;
    ui::ScriptedUi ui;
};

// A fresh database with the members' windows, the super user at the counter: the booking survey.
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
        // The handler runs when the form opens, after answerWith has returned, so it holds its own
        // copy of the list. The cast is unchecked: the key must belong to a TkhdcForm.
        ui.onModal[QStringLiteral("TkhdcForm")] = [boxes](QDialog* d) {
            auto* survey = static_cast<TkhdcForm*>(d);
            survey->show();  // ticked by the mouse, as the couple does
            // Box 1 is CheckBoxes[0]. The click lands near the left edge at half height, because a
            // check box ignores clicks beyond its indicator and text, and the centre of a wide one
            // may miss both. A number listed twice ticks the box and unticks it again.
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

// A fresh database with the members' windows: the survey charts and their counter rows.
class SurveyChartTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterMembersWindows(); }
    void TearDown() override
    {
        // SetUp sets no operator here, but a test may; clearing it keeps that from reaching the
        // next one.
        destroyWindows();
        CurrentOperator.clear();
    }
    // A counter row as the survey save writes it.
    void counter(const QString& table, const QString& caption, int count)
    {
        db.dm().insert(table, {{QStringLiteral("调查项目"), caption}, {QStringLiteral("数量"), count}});
    }
    TestDb db;
    ui::ScriptedUi ui;
};

// The members' windows on that database.
class MemberWindowTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        RegisterMembersWindows();
    }
    void TearDown() override
    {
        // The windows go first, while the operator and studio name are still set; the base class
        // clears those afterwards.
        destroyWindows();
        MembersTest::TearDown();
    }
};

// The satisfaction statistics on that database, the grades scored as the window's hint says.
class SatisfactionGradesTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // The scale of the window's own hint.
        const std::pair<const char*, int> scale[] = {{"很满意", 100}, {"满意", 70}, {"一般", 40}, {"不满意", 10}, {"很不满意", -20}};
        // Counted up before use, so 很满意 with 100 goes to row 1 and 很不满意 with -20 to row 5. An
        // update of a missing number changes nothing, so the five rows must already exist in the
        // new database.
        int id = 0;
        for (const auto& [grade, score] : scale)
            db.dm().exec(QStringLiteral("update [满意度] set [客户评定]=:g,[对应分数]=:s where [编号]=:id"),
                         {{"g", QString::fromUtf8(grade)}, {"s", score}, {"id", ++id}});
    }
    void TearDown() override
    {
        destroyWindows();
        MembersTest::TearDown();
    }
    void grade(const QString& day, const QString& role, const QString& name, const QString& grade)
    {
        db.dm().insert(QStringLiteral("客户调查满意度"), {{"调查时间", day}, {"职务", role}, {"员工姓名", name}, {"满意度", grade}});
    }
    void grades(const QString& role, const QString& name, const QStringList& given, const QString& day = QStringLiteral("2026-06-10"))
    {
        // One row per entry, duplicates included: 满意 given three times makes three rows for that
        // person and day.
        for (const QString& g : given)
            grade(day, role, name, g);
    }
    static QString title(QTableView* grid, int c) { return grid->model()->headerData(c, Qt::Horizontal).toString(); }
};

} // namespace pelm::test
