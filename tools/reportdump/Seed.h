#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace dump {

// Rows for the tables the file leaves empty (petty cash, fixed expenses, rewards and penalties,
// commission rates, shoot staff, goods issued, single-item, dress, videography and make-up orders,
// walk-ins, satisfaction grades, survey counters, redeemed goods, suppliers and purchases,
// cancellations), made by fixed arithmetic in SQL, so that the reports over them have figures.
// A table that holds rows is left as it is. Returns each table filled with its row count.
std::vector<std::pair<QString, long long>> AddWhatTheFileLacks();

} // namespace dump
