#pragma once

#include "PelmarDM.h"

#include <QTemporaryDir>
#include <memory>

namespace pelm::test {

// A fresh delivered database in a folder of its own, with a data module connected to it.
class TestDb {
public:
    TestDb();
    ~TestDb();
    TpelmarDMForm& dm() { return *dm_; }
    Connection& conn() { return dm_->mainADOC; }
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }
    static QString password() { return QStringLiteral("test-password-1"); }
    // Runs statements straight through the connection (fixture rows).
    void exec(const QString& sql);
    // One number from a select.
    double number(const QString& sql);

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<TpelmarDMForm> dm_;
};

QString schemaFile();
QString seedFile();

} // namespace pelm::test
