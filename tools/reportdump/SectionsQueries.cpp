// The customer query with its lists and printouts, the overdue pickups and the stock queries.
#include "Sections.h"

#include <QStringList>
#include <string_view>

namespace dump {

// One opening of the query window is driven through all five pages. The windows after it are then
// opened with that script forgotten.
void DumpCustomerQuery(const Ctx& c)
{
    c.section(QStringLiteral("customer query"));
    const Period month = MonthOf(c.today);
    const Period year = YearOf(c.today);
    const Period all{QDate(2016, 1, 1), c.today};
    // The three periods are captured by value, so the script keeps its own copies.
    c.ui.expect(QStringLiteral("TkhcxForm"), [=](Win& w) {
        w.set(QStringLiteral("Edit1"), QStringLiteral("王"));
        w.click(QStringLiteral("BitBtn1"));
        w.click(QStringLiteral("BitBtn2"));
        w.page(QStringLiteral("PageControl1"), 1);
        for (const char* step : {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11",
                                 "RadioButton12", "RadioButton13"}) {
            w.click(QString::fromLatin1(step));
            // Typed again after each radio button, so BitBtn4 runs over this month whatever the
            // choice did to the date fields.
            SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), month);
            w.click(QStringLiteral("BitBtn4"));
        }
        w.click(QStringLiteral("BitBtn5"));
        w.page(QStringLiteral("PageControl1"), 2);
        SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), year);
        // The entries are read once, before the first is picked, and BitBtn7 is pressed for each;
        // an empty list skips the loop.
        const QStringList packages = w.entries(QStringLiteral("ComboBox1"));
        for (const QString& package : packages) {
            w.set(QStringLiteral("ComboBox1"), package);
            w.click(QStringLiteral("BitBtn7"));
        }
        w.click(QStringLiteral("BitBtn8"));
        w.page(QStringLiteral("PageControl1"), 3);
        // The same page over three spans, such as March 2024, the whole of 2024, and 2016-01-01 to
        // today, with both buttons pressed for each.
        for (const Period& p : {month, year, all}) {
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn10"));
            w.click(QStringLiteral("BitBtn11"));
        }
        w.page(QStringLiteral("PageControl1"), 4);
        w.click(QStringLiteral("BitBtn13"));
        w.click(QStringLiteral("BitBtn14"));
    });
    c.ui.open(QStringLiteral("TkhcxForm"));
    // Forgotten before the next opening of the same class, so that the owing customers are written
    // as their opener shows them, with no page turned or date typed.
    c.ui.forget(QStringLiteral("TkhcxForm"));

    c.section(QStringLiteral("customer query, owing customers (its opener)"));
    c.ui.open(QStringLiteral("TkhcxForm:3"));

    c.section(QStringLiteral("overdue pickups"));
    c.ui.expect(QStringLiteral("TwqjkhForm"), [](Win& w) {
        w.click(QStringLiteral("SpeedButton1"));
    });
    c.ui.open(QStringLiteral("TwqjkhForm"));
    c.ui.forget(QStringLiteral("TwqjkhForm"));
}

void DumpStockQueries(const Ctx& c)
{
    for (const char* key : {"TjhspcxForm", "TxsspcxForm"}) {
        // The string_view makes this a comparison of text, not of pointers.
        c.section(key == std::string_view("TjhspcxForm") ? QStringLiteral("goods bought") : QStringLiteral("goods sold"));
        const std::vector<Period> periods = ReportPeriods(c.today);
        // Both windows share this script because the same control names are used in each. All the
        // periods run within one opening, and the three buttons are pressed anew for every period.
        c.ui.expect(U8(key), [periods](Win& w) {
            for (const Period& p : periods) {
                SetPeriod(w, QStringLiteral("DateEdit1"), QStringLiteral("DateEdit2"), p);
                w.click(QStringLiteral("BitBtn1"));
                w.click(QStringLiteral("ToolButton1"));
                w.click(QStringLiteral("BitBtn2"));
            }
        });
        c.ui.open(U8(key));
        c.ui.forget(U8(key));
    }
}

} // namespace dump
