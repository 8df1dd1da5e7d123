#pragma once

#include "CatalogueWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"

#include <gtest/gtest.h>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pelm::test {

// A Check that holds nothing means the action was accepted, so it gives an empty text here.
inline QString refusalText(const Check& check)
{
    return check ? check->message : QString();
}

// A fresh database, a scripted dialog driver and the catalogue's windows registered; a test
// creates the windows it uses through their accessors.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests run as the super user; a test about rights puts another name here after SetUp.
        CurrentOperator = kSuperUser;
        RegisterCatalogueWindows();
    }
    void TearDown() override
    {
        // gtest calls TearDown before it destroys the fixture's members, so db is still alive
        // while the windows go.
        destroyWindows();
        CurrentOperator.clear();
    }

    double number(const QString& sql) { return db.number(sql); }
    // The first column of every row of a select, as text.
    QStringList column(const QString& sql)
    {
        DataSet q(&db.conn(), QStringLiteral("probe"), sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
    // A select without rows gives an empty text, since value(0) of an empty list is a default
    // QString.
    QString text(const QString& sql) { return column(sql).value(0); }

    qint64 addGoods(const QString& code, const QString& name, const QString& category, double cost = 0, qint64 stock = 0)
    {
        return DM().insert(QStringLiteral("商品信息"), {{QStringLiteral("商品编号"), code},
                                                       {QStringLiteral("商品名称"), name},
                                                       {QStringLiteral("商品分类"), category},
                                                       {QStringLiteral("商品属性"), QStringLiteral("实物商品")},
                                                       {QStringLiteral("进价"), cost},
                                                       {QStringLiteral("数量"), stock}});
    }
    qint64 addPackage(const QString& name, double price = 0, double cost = 0)
    {
        return DM().insert(QStringLiteral("套系名称"), {{QStringLiteral("套系名称"), name},
                                                       {QStringLiteral("套系价格"), price},
                                                       {QStringLiteral("赠送张数"), 0},
                                                       {QStringLiteral("套系成本"), cost}});
    }
    void addPackageLine(const QString& package, const QString& code, qint64 quantity, double unitCost)
    {
        // The goods name is made from the code, XC01 giving XC01名, and no goods row is needed for
        // the line.
        DM().insert(QStringLiteral("套系商品"), {{QStringLiteral("套系名称"), package},
                                                {QStringLiteral("商品编号"), code},
                                                {QStringLiteral("商品名称"), code + QStringLiteral("名")},
                                                {QStringLiteral("数量"), quantity},
                                                {QStringLiteral("成本价"), unitCost}});
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
