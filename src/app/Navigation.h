#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace pelm {

// Where a command sits: the main window's tool bar, menu or outlook bar, or the daily-reminder hub.
enum class NavPlace { ToolBar, Menu, Outlook, Hub };

// The pictures drawn for tool buttons and outlook items (menus carry none).
enum class NavPicture {
    None, Today, Overdue, Flow, Search, Income, Audit, Reminder, Guide, Exit,
    Booking, Shoot, Selection, PostProduction, Pickup, Calendar, Counter,
    Expense, DailyReport, StockIn, Rewards, Survey, Anniversary, Birthday,
    Report, Status, Service, Performance, Satisfaction, Referrer, CounterStats,
    BarChart, Chart, Rights, Backup, Restore, Compact, Clean, About, Intro,
};

// One command of the main window or the hub. Every place that offers a command is built from
// this table, so a caption, a right, a refusal and a target cannot differ between them.
struct NavItem {
    NavPlace place;
    QString group;     // menu caption, outlook group caption or hub tab; empty on the tool bar
    QString caption;   // what the item or button says
    QString handler;   // the slot that runs it (TmainForm or TmrtxForm)
    QString right;     // function name checked first; empty: no check
    QString refusal;   // the text shown when the right is refused
    QString target;    // opener key (see docs/reference/keys.md); empty: the exit sequence
    NavPicture picture = NavPicture::None;
    QString question;  // hub: the question beside the button
    bool separatorBefore = false;  // a separator line before the item
    int spacing = 0;   // outlook: the space between the group's items
};

// Every command, in the order each place shows them.
const std::vector<NavItem>& NavigationTable();

// The command with that handler in that place, or nullptr.
const NavItem* FindNavItem(NavPlace place, const QString& handler);

// The group captions of a place in the order they appear.
std::vector<QString> NavGroups(NavPlace place);

// Runs a command: the rights check (a refusal shows the item's text and ends it), then the
// target's opener over `from`. A target without an opener says it is not built yet.
void RunNavItem(const NavItem& item, QWidget* from);

} // namespace pelm
