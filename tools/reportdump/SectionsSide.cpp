// The side businesses: single-item orders, dress rental and sale, videography and make-up.
#include "Sections.h"

#include <QStringList>
#include <string_view>

namespace dump {

// Each window goes through the same order of calls with one name: expect hands over the script,
// open follows, then forget. The scripts set inputs and press controls but write no text of their
// own, so a control that is not touched here adds nothing to its section.
void DumpSideBusinesses(const Ctx& c)
{
    // Worked out once from the day held in the context, so all the windows report on the same
    // periods. Each script captures the list by value and so holds its own copy whenever it runs.
    const std::vector<Period> periods = ReportPeriods(c.today);

    c.section(QStringLiteral("single-item orders"));
    c.ui.expect(QStringLiteral("TdxsrForm"), [periods](Win& w) {
        const QStringList open = w.entries(QStringLiteral("ComboBox1"));
        for (int i : Spread(int(open.size()) - 1, 5)) {  // the last entry is the next new number
            w.set(QStringLiteral("ComboBox1"), open[i]);
            w.click(QStringLiteral("BitBtn2"));
        }
        w.page(QStringLiteral("PageControl1"), 1);
        for (const Period& p : periods) {
            SetPeriod(w, QStringLiteral("DateEdit3"), QStringLiteral("DateEdit4"), p);
            // Both buttons are pressed again after every change of radio button, so two periods
            // would make six rounds.
            for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
                w.click(QString::fromLatin1(radio));
                w.click(QStringLiteral("BitBtn6"));
                w.click(QStringLiteral("BitBtn14"));
            }
        }
        w.page(QStringLiteral("PageControl1"), 2);
        // BitBtn10 is pressed after each of the other two buttons, once on the state BitBtn8
        // leaves and once on the state BitBtn9 leaves; grouping the clicks by button would lose
        // one of the two.
        w.click(QStringLiteral("BitBtn8"));
        w.click(QStringLiteral("BitBtn10"));
        w.click(QStringLiteral("BitBtn9"));
        w.click(QStringLiteral("BitBtn10"));
        w.page(QStringLiteral("PageControl1"), 3);
        for (const Period& p : periods) {
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn12"));
            w.click(QStringLiteral("BitBtn13"));
        }
        // The count is read once, after the loop, so these are rows of whatever the last period
        // left in the grid.
        for (int r : Spread(w.rowCount(QStringLiteral("DBGrid4")), 3)) {
            w.selectRow(QStringLiteral("DBGrid4"), r);
            w.trigger(QStringLiteral("N2"));
        }
    });
    c.ui.open(QStringLiteral("TdxsrForm"));
    c.ui.forget(QStringLiteral("TdxsrForm"));

    c.section(QStringLiteral("dress rental and sale"));
    c.ui.expect(QStringLiteral("ThsczForm"), [periods](Win& w) {
        const QStringList open = w.entries(QStringLiteral("ComboBox1"));
        for (int i : Spread(int(open.size()) - 1, 5)) {
            w.set(QStringLiteral("ComboBox1"), open[i]);
            w.click(QStringLiteral("BitBtn5"));
        }
        w.page(QStringLiteral("PageControl1"), 1);
        // A name the generated rentals hold: Seed.cpp writes 女宾1 to 女宾6000 when it fills [婚纱租售].
        w.set(QStringLiteral("Edit8"), QStringLiteral("女宾1"));
        w.click(QStringLiteral("BitBtn13"));
        for (int r : Spread(w.rowCount(QStringLiteral("DBGrid1")), 4)) {
            w.selectRow(QStringLiteral("DBGrid1"), r);
            w.trigger(QStringLiteral("N2"));
        }
        w.page(QStringLiteral("PageControl1"), 2);
        // The common beginning of the generated dress numbers A001 to A009, so a change of the
        // numbering in Seed.cpp has to be followed here.
        w.set(QStringLiteral("Edit9"), QStringLiteral("A00"));
        w.click(QStringLiteral("BitBtn3"));
        w.page(QStringLiteral("PageControl1"), 3);
        for (const Period& p : periods) {
            SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), p);
            w.click(QStringLiteral("BitBtn11"));
        }
        w.page(QStringLiteral("PageControl1"), 4);
        for (const Period& p : periods) {
            SetPeriod(w, QStringLiteral("DateEdit7"), QStringLiteral("DateEdit8"), p);
            w.click(QStringLiteral("BitBtn8"));
        }
        for (int r : Spread(w.rowCount(QStringLiteral("DBGrid4")), 3)) {
            w.selectRow(QStringLiteral("DBGrid4"), r);
            w.trigger(QStringLiteral("N1"));
        }
    });
    c.ui.open(QStringLiteral("ThsczForm"));
    c.ui.forget(QStringLiteral("ThsczForm"));

    // One script serves both windows, so each control it names has to exist under that name in
    // both.
    for (const char* key : {"ThlsxForm", "TxnzForm"}) {
        // string_view compares the characters; comparing the two char pointers would compare
        // addresses, which equal literals need not share.
        c.section(key == std::string_view("ThlsxForm") ? QStringLiteral("wedding videography") : QStringLiteral("bridal make-up"));
        c.ui.expect(U8(key), [periods](Win& w) {
            const QStringList open = w.entries(QStringLiteral("ComboBox1"));
            for (int i : Spread(int(open.size()) - 1, 5)) {
                w.set(QStringLiteral("ComboBox1"), open[i]);
                w.click(QStringLiteral("BitBtn5"));
                w.click(QStringLiteral("BitBtn3"));
            }
            w.page(QStringLiteral("PageControl1"), 2);
            for (const Period& p : periods) {
                SetPeriod(w, QStringLiteral("DateEdit4"), QStringLiteral("DateEdit5"), p);
                w.click(QStringLiteral("BitBtn11"));
                // The count is read again for each period, because the click before it may change
                // the rows.
                for (int r : Spread(w.rowCount(QStringLiteral("DBGrid2")), 3))
                    w.clickRow(QStringLiteral("DBGrid2"), r);
            }
            w.page(QStringLiteral("PageControl1"), 3);
            for (const Period& p : periods) {
                SetPeriod(w, QStringLiteral("DateEdit6"), QStringLiteral("DateEdit7"), p);
                w.click(QStringLiteral("BitBtn13"));
            }
            for (int r : Spread(w.rowCount(QStringLiteral("DBGrid4")), 3)) {
                w.selectRow(QStringLiteral("DBGrid4"), r);
                w.trigger(QStringLiteral("N1"));
            }
            w.page(QStringLiteral("PageControl1"), 4);
            for (const Period& p : periods) {
                SetPeriod(w, QStringLiteral("DateEdit8"), QStringLiteral("DateEdit9"), p);
                w.click(QStringLiteral("BitBtn15"));
            }
        });
        c.ui.open(U8(key));
        c.ui.forget(U8(key));
    }
}

} // namespace dump
