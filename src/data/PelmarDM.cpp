/*
 * Builds the shared set of named data sets on one connection and runs statements through two of
 * them. The constructor publishes the module through g_instance. exec and sum both reload
 * ADOQ_change with SQL first and parameters second, so each call discards whatever that data set
 * held before; moneySum goes through sum and rounds the result to fen. readList does the same with
 * ADODS_list and closes it after the last row.
 */
#include "PelmarDM.h"

#include "NamedObjectSql.h"

#include <QStringList>

namespace pelm {

namespace {
TpelmarDMForm* g_instance = nullptr;
}

TpelmarDMForm::TpelmarDMForm()
    : mainADOC()
#define PELM_OBJECT(name) , name(&mainADOC, QStringLiteral(#name), QString::fromUtf8(NamedSql::name))
#include "NamedObjects.def"
#undef PELM_OBJECT
{
// Registers the data sets in the order they were constructed; object() and closeAll() see only
// what is pushed here.
#define PELM_OBJECT(name) objects_.push_back(&name);
#include "NamedObjects.def"
#undef PELM_OBJECT
    // The rights editor keeps its ticks until it writes them all at once.
    ADOQ_czqx.setBatchMode(true);
    g_instance = this;
}

TpelmarDMForm::~TpelmarDMForm()
{
    // A module made later has already replaced the pointer, and destroying the older one must not
    // clear it.
    if (g_instance == this)
        g_instance = nullptr;
}

TpelmarDMForm* TpelmarDMForm::instance()
{
    return g_instance;
}

DataSet* TpelmarDMForm::object(const QString& name) const
{
    for (DataSet* d : objects_)
        if (d->name() == name)
            return d;
    return nullptr;
}

void TpelmarDMForm::closeAll()
{
    for (DataSet* d : objects_) {
        d->setFiltered(false);
        d->close();
    }
}

int TpelmarDMForm::exec(const QString& sql, const Params& params)
{
    ADOQ_change.close();
    ADOQ_change.setSql(sql);
    ADOQ_change.clearParams();
    for (const auto& p : params)
        ADOQ_change.setParam(p.first, p.second);
    return ADOQ_change.execSql();
}

double TpelmarDMForm::sum(const QString& sql, const Params& params)
{
    ADOQ_change.close();
    ADOQ_change.setSql(sql);
    ADOQ_change.clearParams();
    for (const auto& p : params)
        ADOQ_change.setParam(p.first, p.second);
    return ADOQ_change.scalar();
}

Money TpelmarDMForm::moneySum(const QString& sql, const Params& params)
{
    return Money::fromYuan(sum(sql, params));
}

QStringList TpelmarDMForm::readList(const QString& commandText)
{
    QStringList out;
    ADODS_list.close();
    ADODS_list.setSql(commandText);
    ADODS_list.open();
    for (ADODS_list.first(); !ADODS_list.eof(); ADODS_list.next())
        out << ADODS_list.field(0).asString();
    ADODS_list.close();
    return out;
}

} // namespace pelm
