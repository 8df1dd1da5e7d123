#pragma once

#include "CustomerSteps.h"

#include <QDate>
#include <QString>
#include <optional>

namespace pelm {

class DataSet;

// The counter's morning lists: the open photo orders (booked, not picked up) whose shoot, selection
// or pickup falls on today or tomorrow, in the order of 会员编号. A list is named by its mode:
// 1 today's shoots, 2 today's selections, 3 today's pickups, 4 to 6 the same for tomorrow.
struct TodayList {
    int mode;
    QString title;        // "今天拍照的客户" ...
    DataSet* list;        // the data-module query
    QString parameter;    // the query's day parameter
    int daysAhead;        // 0 today, 1 tomorrow
    WorkflowStep step;    // the window a row opens in
};

// The list of a mode 1 to 6; nothing for any other mode.
std::optional<TodayList> TodayListOf(int mode);

// Reads the list again for the day it names, counted from `today`; returns its query.
DataSet& OpenTodayList(const TodayList& list, const QDate& today);

// Closes the six lists.
void CloseTodayLists();

} // namespace pelm
