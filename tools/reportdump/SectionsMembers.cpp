// The chart windows and the members' windows: satisfaction, referrers, points and rebates.
#include "Sections.h"

#include <QStringList>
#include <string_view>

namespace dump {

// The charts fall into three groups by what they are given: a pair of dates, a year, or nothing.
// Within the first two, one opening of the window runs through all the periods or years, so each
// step writes only what differs from the one before.
void DumpCharts(const Ctx& c)
{
    const std::vector<Period> periods = ReportPeriods(c.today);
    for (const char* key : {"TtxpbForm", "TkydtjForm", "TtdyytjForm"}) {
        c.section(QStringLiteral("chart ") + U8(key));
        // Compared as text through string_view; a plain == on two char pointers would compare
        // addresses.
        const bool list = std::string_view(key) == "TtdyytjForm";  // its cancellations' list too
        // The periods are copied into the script, which is held by the dump's seam and not by this
        // loop.
        c.ui.expect(U8(key), [periods, list](Win& w) {
            for (const Period& p : periods) {
                SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
                w.click(QStringLiteral("BitBtn1"));
                if (list)
                    w.click(QStringLiteral("BitBtn3"));
            }
        });
        c.ui.open(U8(key));
        c.ui.forget(U8(key));
    }
    for (const char* key : {"TsrpbForm", "TzcpbForm", "TxjpbForm"}) {
        c.section(QStringLiteral("chart ") + U8(key));
        const int year = c.today.year();
        c.ui.expect(U8(key), [year](Win& w) {
            // For 2024 the years are 2024, 2023, 2020 and 2015.
            for (int y : {year, year - 1, year - 4, year - 9}) {
                w.set(QStringLiteral("RxSpinEdit1"), y);
                w.click(QStringLiteral("BitBtn1"));
            }
        });
        c.ui.open(U8(key));
        c.ui.forget(U8(key));
    }
    // The survey charts draw their counters when they open.
    for (const char* key : {"TrdyydcForm", "TyltjForm", "TxzbdyyForm", "TbdgjtjForm"}) {
        c.section(QStringLiteral("chart ") + U8(key));
        c.ui.open(U8(key));
    }
}

// The first two stages open one window per period. The last opens a single window whose script
// leads into others, so all the scripts it may need are registered before it opens.
void DumpMembers(const Ctx& c)
{
    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("satisfaction statistics ") + PeriodText(p));
        c.ui.expect(QStringLiteral("TmydtjForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            // Each radio button is followed by its own press of BitBtn1, over the period typed
            // once above.
            for (const char* role : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"}) {
                w.click(QString::fromLatin1(role));
                w.click(QStringLiteral("BitBtn1"));
            }
            w.page(QStringLiteral("PageControl1"), 1);
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            w.click(QStringLiteral("BitBtn3"));
        });
        c.ui.open(QStringLiteral("TmydtjForm"));
    }
    c.ui.forget(QStringLiteral("TmydtjForm"));

    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("referrer ranking ") + PeriodText(p));
        c.ui.expect(QStringLiteral("TtjryjForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            w.click(QStringLiteral("BitBtn3"));
            // The rows are chosen from the count before the first click. With 50 rows, i * 49 / 7
            // gives 0, 7, 14 and so on up to 49; with 8 or fewer, every row is clicked.
            for (int r : Spread(w.rowCount(QStringLiteral("DBGrid1")), 8))
                w.clickRow(QStringLiteral("DBGrid1"), r);
        });
        c.ui.open(QStringLiteral("TtjryjForm"));
    }
    c.ui.forget(QStringLiteral("TtjryjForm"));

    // The members with their points, a search, the rebate window of a few members with a line in
    // its basket and its voucher (never saved), and the redeemed goods of the ten years.
    c.section(QStringLiteral("member points and rebates"));
    const Period all{QDate(2016, 1, 1), c.today};
    // This script and the next two wait for windows that come up while TjfflForm is being driven;
    // none of them is opened by key here.
    c.ui.expect(QStringLiteral("TxgspForm"), [](Win& w) {
        w.set(QStringLiteral("Edit1"), QStringLiteral("2"));
        const QStringList staff = w.entries(QStringLiteral("ComboBox1"));
        // An empty list has no front entry to pick, so the box is then left as it is.
        if (!staff.isEmpty())
            w.set(QStringLiteral("ComboBox1"), staff.front());
        w.click(QStringLiteral("BitBtn1"));
    });
    c.ui.expect(QStringLiteral("ThyflForm"), [](Win& w) {
        // Without a row there is nothing to make current, and the handler is not called.
        if (w.rowCount(QStringLiteral("DBGrid2")) > 0) {
            w.selectRow(QStringLiteral("DBGrid2"), 0);
            w.call("DBGrid2DblClick");
        }
        w.page(QStringLiteral("PageControl1"), 1);
        if (w.rowCount(QStringLiteral("DBGrid3")) > 0) {
            // The last row is taken, such as index 4 of 5; the check above keeps an empty grid
            // from giving -1.
            w.selectRow(QStringLiteral("DBGrid3"), w.rowCount(QStringLiteral("DBGrid3")) - 1);
            w.call("DBGrid3DblClick");
        }
        w.click(QStringLiteral("BitBtn2"));
    });
    c.ui.expect(QStringLiteral("TdhsptjForm"), [all](Win& w) {
        SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), all);
        w.click(QStringLiteral("BitBtn1"));
        w.click(QStringLiteral("SpeedButton1"));
    });
    c.ui.expect(QStringLiteral("TjfflForm"), [](Win& w) {
        w.set(QStringLiteral("Edit1"), QStringLiteral("王"));
        w.click(QStringLiteral("BitBtn1"));
        w.click(QStringLiteral("BitBtn2"));
        // Counted after both buttons, so the six rows are spread over the list that BitBtn2
        // leaves, not over the search for the name.
        for (int r : Spread(w.rowCount(QStringLiteral("DBGrid1")), 6)) {
            // The row must be current before BitBtn4 is pressed, and any window it brings up is
            // finished before the next row is clicked.
            w.clickRow(QStringLiteral("DBGrid1"), r);
            w.click(QStringLiteral("BitBtn4"));
        }
        w.click(QStringLiteral("BitBtn5"));
    });
    c.ui.open(QStringLiteral("TjfflForm"));
    for (const char* key : {"TxgspForm", "ThyflForm", "TdhsptjForm", "TjfflForm"})
        c.ui.forget(U8(key));
}

} // namespace dump
