#pragma once

#include "RowStore.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pelm {

class Connection;
class DataSet;

// The rows one select loaded with one set of parameter values. Data sets that run the same select with
// the same values share one row set: each keeps its own filter, cursor and grid over the shared rows,
// an edit posted through one is seen by all. Opening another of them while nothing has been written,
// rolled back or reconnected since the rows were read (on this connection or by another) reads nothing;
// opening one after that reads the rows again, for all of them. A data set in batch mode keeps a row
// set of its own, since its rows hold what the file does not hold yet.
class RowSet : public std::enable_shared_from_this<RowSet> {
public:
    RowSet(Connection* connection, QString key, bool shared);
    ~RowSet();
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    // The shared row set of this select and these values, whether or not it still holds what the file holds.
    static std::shared_ptr<RowSet> find(Connection* connection, const QString& key);

    // Notes what the file holds now: the rows were just read, or a member's write was applied to them.
    // `dataVersion` when the caller read it already (inside the read that loaded the rows).
    void markCurrent(std::optional<qint64> dataVersion = std::nullopt);
    bool isCurrent() const;

    Connection* connection() const { return conn_; }
    const QString& key() const { return key_; }
    bool shared() const { return shared_; }

    RowStore store;
    std::vector<DataSet*> members;
    bool loaded = false;

private:
    Connection* conn_;
    QString key_;
    bool shared_;
    quint64 generation_ = 0;
    qint64 changes_ = -1;
    qint64 dataVersion_ = -1;
    quint64 rollbacks_ = 0;
};

} // namespace pelm
