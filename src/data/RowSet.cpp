#include "RowSet.h"

#include "Connection.h"

#include <algorithm>
#include <sqlite3.h>

namespace pelm {

namespace {

// Every shared row set alive, of every connection (a handful at a time).
std::vector<RowSet*>& registry()
{
    static std::vector<RowSet*> sets;
    return sets;
}

} // namespace

RowSet::RowSet(Connection* connection, QString key, bool shared)
    : conn_(connection), key_(std::move(key)), shared_(shared)
{
    if (shared_)
        registry().push_back(this);
}

RowSet::~RowSet()
{
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::shared_ptr<RowSet> RowSet::find(Connection* connection, const QString& key)
{
    for (RowSet* s : registry())
        if (s->conn_ == connection && s->loaded && s->key_ == key)
            return s->shared_from_this();
    return nullptr;
}

void RowSet::markCurrent(std::optional<qint64> dataVersion)
{
    if (!conn_->isOpen())
        return;
    sqlite3* db = conn_->handle();
    generation_ = conn_->generation();
    changes_ = sqlite3_total_changes(db);
    dataVersion_ = dataVersion ? *dataVersion : conn_->dataVersion();
    rollbacks_ = conn_->rollbackCount();
}

// Nothing was written, rolled back or reconnected since the rows were read: reading them again
// would give the same rows.
bool RowSet::isCurrent() const
{
    if (!conn_->isOpen() || conn_->generation() != generation_ || conn_->rollbackCount() != rollbacks_)
        return false;
    sqlite3* db = conn_->handle();
    return sqlite3_total_changes(db) == changes_ && conn_->dataVersion() == dataVersion_;
}

} // namespace pelm
