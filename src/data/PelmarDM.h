#pragma once

#include "Connection.h"
#include "DataSet.h"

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

#define PELM_OBJECT(name, sql) DataSet name{&mainADOC, QStringLiteral(#name), QString::fromUtf8(sql)};
#include "NamedObjects.def"
#undef PELM_OBJECT

    // Every named object, in declaration order.
    const std::vector<DataSet*>& objects() const { return objects_; }
    // The named object, or nullptr.
    DataSet* object(const QString& name) const;

    // Closes every named object and clears its filter (before restore or compaction).
    void closeAll();

    // ADOQ_change shortcuts: set the SQL and parameters, then run or read one number.
    int exec(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params = {});
    double sum(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params = {});

    // Fills a string list from a one-column command through ADODS_list, in the order rows come.
    QStringList readList(const QString& commandText);

    // The data module in use (set by the constructor, cleared by the destructor).
    static TpelmarDMForm* instance();

private:
    std::vector<DataSet*> objects_;
};

inline TpelmarDMForm& DM()
{
    return *TpelmarDMForm::instance();
}

// The command texts of ADODS_list.
namespace ListSql {
#define PELM_LIST_COMMAND(name, sql) inline const QString name = QString::fromUtf8(sql);
#include "NamedObjects.def"
#undef PELM_LIST_COMMAND
} // namespace ListSql

} // namespace pelm
