#pragma once

#include "Connection.h"
#include "DataSet.h"
#include "TableAccess.h"

#include <QString>
#include <vector>

namespace pelm {

// The one shared data module: the connection and every named query and data set of the program.
// Windows reach it through DM(); no window holds a statement of its own.
class TpelmarDMForm {
public:
    TpelmarDMForm();
    ~TpelmarDMForm();
    TpelmarDMForm(const TpelmarDMForm&) = delete;
    TpelmarDMForm& operator=(const TpelmarDMForm&) = delete;

    Connection mainADOC;

    // Made by the constructor with their SQL texts (NamedObjectSql.cpp).
#define PELM_OBJECT(name) DataSet name;
#include "NamedObjects.def"
#undef PELM_OBJECT

    // Every named object, in declaration order.
    const std::vector<DataSet*>& objects() const { return objects_; }
    // The named object, or nullptr.
    DataSet* object(const QString& name) const;

    // Closes every named object and clears its filter (before restore or compaction).
    void closeAll();

    // ADOQ_change shortcuts: set the SQL and parameters, then run or read one number.
    int exec(const QString& sql, const Params& params = {});
    double sum(const QString& sql, const Params& params = {});
    // The same for a sum of amounts, to the nearest fen.
    Money moneySum(const QString& sql, const Params& params = {});

    // Reads with SQL the caller sets (still bound, never pasted), leaving every named object alone.
    std::optional<Record> firstOf(const QString& sql, const Params& params = {}) { return tables_.firstOf(sql, params); }
    std::vector<Record> allOf(const QString& sql, const Params& params = {}) { return tables_.allOf(sql, params); }

    // Writes by column name (see TableAccess): values stored as their columns' kinds say, names checked.
    qint64 insert(const QString& table, const Params& values) { return tables_.insert(table, values); }
    int update(const QString& table, const Params& values, const Params& where)
    {
        return tables_.update(table, values, where);
    }
    int updateOne(const QString& table, const Params& values, const Params& where)
    {
        return tables_.updateOne(table, values, where);
    }
    int remove(const QString& table, const Params& where) { return tables_.remove(table, where); }
    int copyRows(const QString& fromTable, const QString& toTable, const Params& fixedValues = {},
                 const Params& where = {})
    {
        return tables_.copyRows(fromTable, toTable, fixedValues, where);
    }
    TableAccess& tables() { return tables_; }

    // Fills a string list from a one-column command through ADODS_list, in the order rows come.
    QStringList readList(const QString& commandText);

    // The data module in use (set by the constructor, cleared by the destructor).
    static TpelmarDMForm* instance();

private:
    std::vector<DataSet*> objects_;
    TableAccess tables_{mainADOC};
};

inline TpelmarDMForm& DM()
{
    return *TpelmarDMForm::instance();
}

// The command texts of ADODS_list (NamedObjectSql.cpp).
namespace ListSql {
#define PELM_LIST_COMMAND(name) extern const QString name;
#include "NamedObjects.def"
#undef PELM_LIST_COMMAND
} // namespace ListSql

} // namespace pelm
