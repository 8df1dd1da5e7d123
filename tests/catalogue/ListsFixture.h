#pragma once

#include "CatalogueWindows.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "Session.h"
#include "TestDb.h"
#include "WindowRegistry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pelm::test {

// A fresh database, the scripted dialog driver and the catalogue's windows registered (none created).
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentOperator = kSuperUser;
        RegisterCatalogueWindows();
    }
    void TearDown() override
    {
        destroyWindows();
        CurrentOperator.clear();
    }

    double number(const QString& sql, const Params& params = {}) { return db.dm().sum(sql, params); }
    QString text(const QString& sql, const Params& params = {})
    {
        const auto r = db.dm().firstOf(sql, params);
        return r ? r->values().value(0).toString() : QString();
    }
    QStringList column(const QString& sql, const Params& params = {})
    {
        QStringList out;
        for (const Record& r : db.dm().allOf(sql, params))
            out << r.values().value(0).toString();
        return out;
    }

    // Opens the window by its key as the main window does; `work` runs while it is shown, then it closes.
    template <class Form>
    void inWindow(const QString& key, const std::function<void(Form*)>& work)
    {
        bool shown = false;
        ui.onModal[key] = [&](QDialog* d) {
            shown = true;
            d->show();
            QApplication::processEvents();
            work(static_cast<Form*>(d));
            if (d->isVisible())
                d->close();
            return d->result();
        };
        openTarget(key, nullptr);
        ASSERT_TRUE(shown) << key.toStdString() << " did not open";
        ui.onModal.erase(key);
    }

    // A click and a double-click on a grid row, as the mouse gives them.
    static void clickRow(QTableView* grid, int row, int column = -1)
    {
        const QModelIndex index = grid->model()->index(row, column >= 0 ? column : firstShown(grid));
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    static void doubleClickRow(QTableView* grid, int row)
    {
        const QModelIndex index = grid->model()->index(row, firstShown(grid));
        grid->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    static int firstShown(QTableView* grid)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                return c;
        return 0;
    }
    // The texts of a grid's column, as shown.
    static QStringList shown(QTableView* grid, int column)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, column).data().toString();
        return out;
    }

    TestDb db;
    ui::ScriptedUi ui;
};

} // namespace pelm::test
