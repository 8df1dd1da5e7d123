#pragma once

#include "FrontdeskWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pelm::test {

// A fresh database, a scripted dialog driver and the front desk's windows registered; a test creates
// the windows it uses, through their openers or accessors.
class FrontdeskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        RegisterFrontdeskWindows();
    }
    void TearDown() override
    {
        destroyWindows();
        CurrentOperator.clear();
        StudioName.clear();
    }

    // Opens the window through its opener; `work` runs while it is on screen.
    template <class W>
    void inWindow(const QString& key, const std::function<void(W*)>& work)
    {
        ui.onModal[key] = [work](QDialog* d) {
            d->show();
            QApplication::processEvents();
            work(static_cast<W*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        ASSERT_TRUE(hasOpener(key)) << key.toStdString();
        openTarget(key, nullptr);
    }

    void addStaff(const QString& name) { DM().insert(QStringLiteral("员工信息"), {{QStringLiteral("员工姓名"), name}}); }

    // A photo order; the other columns keep their defaults.
    struct Order {
        QString no;          // 客户编号
        QString card;        // 会员编号
        QString bride;
        QString groom;
        QString born;        // 出生日期 "yyyy-mm-dd", empty for Null
        QString wedding;     // 结婚日期 "yyyy-mm-dd", empty for Null
        bool booked = true;  // 预约 (a cancelled order kept void has it cleared)
    };
    void addOrder(const Order& o)
    {
        const auto date = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        DM().insert(QStringLiteral("摄影流程"), {
            {QStringLiteral("客户编号"), o.no},
            {QStringLiteral("手工编号"), QStringLiteral("S") + o.no},
            {QStringLiteral("会员编号"), o.card},
            {QStringLiteral("女宾姓名"), o.bride},
            {QStringLiteral("男宾姓名"), o.groom},
            {QStringLiteral("出生日期"), date(o.born)},
            {QStringLiteral("结婚日期"), date(o.wedding)},
            {QStringLiteral("预约"), o.booked},
            {QStringLiteral("预约时间"), QStringLiteral("2020-01-01")},
            {QStringLiteral("男宾电话"), o.no + QStringLiteral("-男电")},
            {QStringLiteral("男宾手机"), o.no + QStringLiteral("-男手")},
            {QStringLiteral("女宾固定电话"), o.no + QStringLiteral("-女电")},
            {QStringLiteral("女宾手机"), o.no + QStringLiteral("-女手")},
            {QStringLiteral("通信地址"), o.no + QStringLiteral("-地址")},
            {QStringLiteral("工作单位"), o.no + QStringLiteral("-单位")},
            {QStringLiteral("套系名称"), QStringLiteral("浪漫套系")},
        });
    }

    // One column of every row a data set shows, as text.
    static QStringList column(const DataSet& ds, const QString& field)
    {
        QStringList out;
        for (const Record& r : ds.rows())
            out << r.text(field);
        return out;
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        for (const Record& r : DM().allOf(sql))
            out << r.values().value(0).toString();
        return out;
    }

    TestDb db;
    ui::ScriptedUi ui;
};

// The customer query's rows: booked photo orders of a card.
class CustomerQueryTest : public FrontdeskTest {
protected:
    static QString s(const char* text) { return QString::fromUtf8(text); }

    // A booked photo order of the card; `more` sets or overrides columns.
    void order(const QString& no, const QString& card, const std::map<QString, QVariant>& more = {})
    {
        std::map<QString, QVariant> v{
            {s("客户编号"), no},          {s("手工编号"), s("S") + no},      {s("会员编号"), card},
            {s("女宾姓名"), s("女") + no}, {s("男宾姓名"), s("男") + no},    {s("套系名称"), s("浪漫套系")},
            {s("套系价格"), 1000},         {s("男宾手机"), no + s("-男手")}, {s("女宾手机"), no + s("-女手")},
            {s("预约"), true},             {s("预约时间"), s("2026-06-01")},
        };
        for (const auto& [column, value] : more)
            v[column] = value;
        DM().insert(s("摄影流程"), Params(v.begin(), v.end()));
    }
};

} // namespace pelm::test
