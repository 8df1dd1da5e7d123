// The finance reports, the staff performance and wage sheet, the service performance and the
// walk-in statistics, through the windows the main window opens for them.
#include "Sections.h"

namespace dump {

namespace {

// The financial calendar page of either report window, for a few months.
void calendarMonths(Win& w, const std::vector<QDate>& months, bool print)
{
    // The button is pressed only once both spin boxes are set, so it acts on the full year and
    // month and not on a half-changed pair.
    for (const QDate& m : months) {
        w.set(QStringLiteral("RxSpinEdit1"), m.year());
        w.set(QStringLiteral("RxSpinEdit2"), m.month());
        w.click(QStringLiteral("BitBtn12"));
    }
    // Pressed after the loop, so it works on the last month of the list only.
    if (print)
        w.click(QStringLiteral("BitBtn13"));
}

// The detail list the period report opens from its menu: its rows, then its printout.
void detailList(Win& w)
{
    // Runs nested: a TcwzcmxForm comes up while the TcwbbForm script is still in the middle of its
    // own steps.
    w.click(QStringLiteral("SpeedButton1"));
}

} // namespace

// Scripts are kept by window class and a new expect replaces the one before, so each must be in
// place before the open it is meant for. The clock is moved only for the daily report; everything
// after it runs on today.
void DumpFinanceReports(const Ctx& c)
{
    // The daily report reports the program's day: a few days, each pinned in turn.
    for (const QDate& day : {c.today, c.today.addDays(-1), QDate(c.today.year() - 4, 5, 1), c.today.addYears(-9)}) {
        c.section(QStringLiteral("daily financial report of ") + day.toString(Qt::ISODate));
        // Pinned before the window opens, since the script types no date and the clock alone
        // decides which day is reported.
        c.pinDay(day);
        c.ui.expect(QStringLiteral("TrcwbbForm"), [](Win& w) {
            w.click(QStringLiteral("BitBtn1"));
            w.click(QStringLiteral("BitBtn4"));
            w.click(QStringLiteral("BitBtn6"));
            w.click(QStringLiteral("BitBtn7"));
            w.click(QStringLiteral("BitBtn8"));
        });
        c.ui.open(QStringLiteral("TrcwbbForm"));
    }
    // The loop leaves the clock nine years back; without this the windows below would take that
    // day for today.
    c.pinDay(c.today);

    // Registered once for all the period reports below; it stays in force until forgotten at the
    // end of them.
    c.ui.expect(QStringLiteral("TcwzcmxForm"), detailList);
    c.section(QStringLiteral("period financial report, this month (its opener)"));
    // No dates are typed here, so the report covers the period the window opened with.
    c.ui.expect(QStringLiteral("TcwbbForm"), [](Win& w) {
        w.click(QStringLiteral("BitBtn1"));
        w.click(QStringLiteral("BitBtn4"));
    });
    c.ui.open(QStringLiteral("TcwbbForm"));

    c.section(QStringLiteral("period financial report, this year (its opener)"));
    // The script above is still registered for this class, so the same two buttons are pressed on
    // the year's opener.
    c.ui.open(QStringLiteral("TcwbbForm:year"));

    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("period financial report ") + PeriodText(p));
        // The period is captured by value because the script stays in the map after this pass of
        // the loop has ended.
        c.ui.expect(QStringLiteral("TcwbbForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            w.click(QStringLiteral("BitBtn1"));
            w.page(QStringLiteral("PageControl1"), 1);
            // The second page has its own pair of date fields, so the period is typed again before
            // its buttons are pressed.
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            w.click(QStringLiteral("BitBtn4"));
            w.click(QStringLiteral("BitBtn6"));
            w.click(QStringLiteral("BitBtn7"));
            w.click(QStringLiteral("BitBtn8"));
            // A detail list opened by one of these menu items is driven by detailList before the
            // next item is triggered.
            w.trigger(QStringLiteral("N1"));
            w.trigger(QStringLiteral("N2"));
            w.trigger(QStringLiteral("N3"));
        });
        c.ui.open(QStringLiteral("TcwbbForm"));
    }

    c.section(QStringLiteral("financial calendar"));
    const QDate t = c.today;
    c.ui.expect(QStringLiteral("TcwbbForm"), [t](Win& w) {
        w.page(QStringLiteral("PageControl1"), 2);
        // Only the year and month of each date are used. For 2024-03-15 they are 2024-03, 2024-02,
        // 2022-07 and 2015-02, and the last of these is the one BitBtn13 is pressed on.
        calendarMonths(w, {t, t.addMonths(-1), t.addMonths(-20), QDate(t.year() - 9, 2, 1)}, true);
    });
    c.ui.open(QStringLiteral("TcwbbForm:1"));
    // Left registered, these scripts would also drive windows of the same classes that later parts
    // open.
    c.ui.forget(QStringLiteral("TcwbbForm"));
    c.ui.forget(QStringLiteral("TcwzcmxForm"));

    c.section(QStringLiteral("fixed and operating expense items"));
    // No script waits for this class, so the window is written as it shows and closed with nothing
    // pressed.
    c.ui.open(QStringLiteral("TgdfylrForm"));
}

// The same window class serves the performance pages and the wage sheet, so its script is replaced
// between the stages. The wage sheets depend on the commission mode chosen just before them in
// another window, which makes the order of the stages matter.
void DumpStaffPay(const Ctx& c)
{
    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("staff performance ") + PeriodText(p));
        c.ui.expect(QStringLiteral("TygyjForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            w.click(QStringLiteral("BitBtn4"));
            // Every row is clicked, so that whatever a click changes elsewhere on the window is
            // written too; an empty grid gets no click.
            for (int r = 0; r < w.rowCount(QStringLiteral("DBGrid1")); ++r)
                w.clickRow(QStringLiteral("DBGrid1"), r);
            w.click(QStringLiteral("BitBtn5"));
            w.page(QStringLiteral("PageControl1"), 1);
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            w.click(QStringLiteral("BitBtn1"));
            for (int r = 0; r < w.rowCount(QStringLiteral("DBGrid3")); ++r)
                w.clickRow(QStringLiteral("DBGrid3"), r);
            w.click(QStringLiteral("BitBtn2"));
            w.page(QStringLiteral("PageControl1"), 2);
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn7"));
            w.page(QStringLiteral("PageControl1"), 3);
            SetPeriod(w, QStringLiteral("DateEdit7"), QStringLiteral("DateEdit8"), p);
            w.click(QStringLiteral("BitBtn10"));
        });
        c.ui.open(QStringLiteral("TygyjForm"));
    }

    // The wage sheet of a few months under each way of commission, the commission settings
    // switched through their window and put back afterwards.
    const QDate t = c.today;
    // For a day in March 2024 these are March 2024, February 2024, May 2022 and June 2019.
    const std::vector<Period> months{MonthOf(t), MonthOf(t.addMonths(-1)), MonthOf(t.addMonths(-22)),
                                     MonthOf(t.addMonths(-57))};
    // By completed amount, by employee, then back to by completed amount.
    for (const auto& [mode, sheets] : {std::pair{"RadioButton1", true}, std::pair{"RadioButton2", true},
                                       std::pair{"RadioButton1", false}}) {
        // A QString of its own, so that the script can hold a copy and the section titles can name
        // the mode.
        const QString radio = QString::fromLatin1(mode);
        c.section(QStringLiteral("commission settings, ") + radio);
        c.ui.expect(QStringLiteral("TgztcszForm"), [radio](Win& w) {
            w.click(radio);
            w.click(QStringLiteral("BitBtn11"));
            // Turning to the second page after the button gets that page written as well.
            w.page(QStringLiteral("PageControl1"), 1);
        });
        c.ui.open(QStringLiteral("TgztcszForm"));
        // The third pass only sets the mode back; its sheets would repeat those of the first.
        if (!sheets)
            continue;
        for (const Period& p : months) {
            // The title carries the mode as well as the month, since each month is written once
            // under each of the two modes.
            c.section(QStringLiteral("wage sheet ") + PeriodText(p) + QStringLiteral(", ") + radio);
            c.ui.expect(QStringLiteral("TygyjForm"), [p](Win& w) {
                SetPeriod(w, QStringLiteral("DateEdit9"), QStringLiteral("DateEdit10"), p);
                w.click(QStringLiteral("BitBtn11"));
                w.click(QStringLiteral("BitBtn13"));
                // The double-click handler is called directly, without a mouse click to choose a
                // row, so the row is made current first. TgzktxForm has no script yet: if it opens
                // here, it is written and closed unedited.
                w.selectRow(QStringLiteral("DBGrid10"), 0);
                w.call("DBGrid10DblClick");
            });
            c.ui.open(QStringLiteral("TygyjForm:4"));
        }
    }

    // An adjustment of one row, with amounts that doubles hold just off the cent.
    c.section(QStringLiteral("wage sheet adjusted ") + PeriodText(months.front()));
    // Cents cut off instead of rounded would show up here: as doubles, 0.29 * 100 gives
    // 28.999999999999996, which truncates to 28.
    c.ui.expect(QStringLiteral("TgzktxForm"), [](Win& w) {
        w.set(QStringLiteral("CurrencyEdit2"), QStringLiteral("1234.29"));
        w.set(QStringLiteral("CurrencyEdit4"), QStringLiteral("0.29"));
        w.set(QStringLiteral("CurrencyEdit5"), QStringLiteral("100.15"));
        w.set(QStringLiteral("CurrencyEdit6"), QStringLiteral("0.30"));
        w.click(QStringLiteral("BitBtn1"));
    });
    const Period m = months.front();
    c.ui.expect(QStringLiteral("TygyjForm"), [m](Win& w) {
        SetPeriod(w, QStringLiteral("DateEdit9"), QStringLiteral("DateEdit10"), m);
        w.click(QStringLiteral("BitBtn11"));
        // The first and third rows go through the adjustment in turn, each getting the same four
        // amounts from the script above.
        for (int r : {0, 2}) {
            w.selectRow(QStringLiteral("DBGrid10"), r);
            w.call("DBGrid10DblClick");
        }
        // Pressed after the loop, so that it comes after both adjustments.
        w.click(QStringLiteral("BitBtn13"));
    });
    c.ui.open(QStringLiteral("TygyjForm:4"));
    c.ui.forget(QStringLiteral("TgzktxForm"));
    c.ui.forget(QStringLiteral("TygyjForm"));
    c.ui.forget(QStringLiteral("TgztcszForm"));
}

void DumpServiceAndWalkins(const Ctx& c)
{
    // One opening of the window per period; each pass overwrites the script of the pass before, so
    // a single forget after the loop is enough.
    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("service performance ") + PeriodText(p));
        c.ui.expect(QStringLiteral("TfwyjForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            // The period is typed once and kept for all four radio buttons; BitBtn1 is pressed
            // again after each.
            for (const char* role : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
                w.click(QString::fromLatin1(role));
                w.click(QStringLiteral("BitBtn1"));
                // At most the first three rows are clicked: 40 rows give 0, 1 and 2, two rows give
                // 0 and 1, none gives no click.
                for (int r = 0; r < std::min(3, w.rowCount(QStringLiteral("DBGrid1"))); ++r)
                    w.clickRow(QStringLiteral("DBGrid1"), r);
            }
            w.page(QStringLiteral("PageControl1"), 1);
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            w.click(QStringLiteral("BitBtn4"));
            for (int r = 0; r < std::min(3, w.rowCount(QStringLiteral("DBGrid3"))); ++r)
                w.clickRow(QStringLiteral("DBGrid3"), r);
            w.page(QStringLiteral("PageControl1"), 2);
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn7"));
            for (int r = 0; r < std::min(2, w.rowCount(QStringLiteral("DBGrid5"))); ++r) {
                w.clickRow(QStringLiteral("DBGrid5"), r);
                // DBGrid6 is counted after the click on DBGrid5, so the check sees what that click
                // left in it, and an empty grid is passed over.
                if (w.rowCount(QStringLiteral("DBGrid6")) > 0)
                    w.clickRow(QStringLiteral("DBGrid6"), 0);
            }
            w.click(QStringLiteral("BitBtn2"));
        });
        c.ui.open(QStringLiteral("TfwyjForm"));
    }
    c.ui.forget(QStringLiteral("TfwyjForm"));

    for (const Period& p : ReportPeriods(c.today)) {
        c.section(QStringLiteral("walk-in statistics ") + PeriodText(p));
        c.ui.expect(QStringLiteral("TzgtjForm"), [p](Win& w) {
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
            w.click(QStringLiteral("BitBtn1"));
            for (int r = 0; r < std::min(2, w.rowCount(QStringLiteral("DBGrid1"))); ++r)
                w.clickRow(QStringLiteral("DBGrid1"), r);
            // The click flips the tick box, and the second BitBtn1 writes the same period under
            // the other setting.
            w.click(QStringLiteral("CheckBox1"));
            w.click(QStringLiteral("BitBtn1"));
            w.page(QStringLiteral("PageControl1"), 1);
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            w.click(QStringLiteral("BitBtn3"));
            // The entry to pick is read from the first row of the results the first BitBtn3 left,
            // so the choice comes from the data itself. The button is then pressed again with that
            // choice in place.
            w.set(QStringLiteral("ComboBox1"), w.cell(QStringLiteral("DBGrid2"), 0, QStringLiteral("值柜门市")));
            w.click(QStringLiteral("BitBtn3"));
            w.page(QStringLiteral("PageControl1"), 2);
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn5"));
        });
        c.ui.open(QStringLiteral("TzgtjForm"));
    }
    c.ui.forget(QStringLiteral("TzgtjForm"));
}

} // namespace dump
