// A sample of photo orders through the workflow windows and the order review, with their
// reprints and vouchers.
#include "Sections.h"

namespace dump {

void DumpOrders(const Ctx& c)
{
    // Orders that owe, through the four workflow windows the customer query's menu opens on a
    // row's card (with their reprints and vouchers) and the order review its double click opens;
    // then orders of the whole file through the order review.
    c.section(QStringLiteral("a sample of owing photo orders"));
    c.ui.expect(QStringLiteral("TpzForm"), [](Win& w) {
        w.click(QStringLiteral("BitBtn9"));
        w.click(QStringLiteral("BitBtn6"));
    });
    c.ui.expect(QStringLiteral("TxfljForm"), [](Win& w) {
        w.click(QStringLiteral("BitBtn1"));
    });
    c.ui.expect(QStringLiteral("ThqForm"), [](Win& w) {
        w.click(QStringLiteral("BitBtn5"));
    });
    c.ui.expect(QStringLiteral("TqjForm"), [](Win& w) {
        w.click(QStringLiteral("BitBtn3"));
        w.click(QStringLiteral("BitBtn9"));
        w.click(QStringLiteral("BitBtn8"));
    });
    c.ui.expect(QStringLiteral("TbdzdForm"), [](Win& w) {
        for (int r = 0; r < w.rowCount(QStringLiteral("DBGrid1")); ++r) {
            w.selectRow(QStringLiteral("DBGrid1"), r);
            w.click(QStringLiteral("SpeedButton1"));
        }
    });
    const Period all{QDate(2016, 1, 1), c.today};
    c.ui.expect(QStringLiteral("TkhcxForm"), [all](Win& w) {
        w.page(QStringLiteral("PageControl1"), 3);
        SetPeriod(w, QStringLiteral("DateEdit5"), QStringLiteral("DateEdit6"), all);
        w.click(QStringLiteral("BitBtn10"));
        // Orders not picked up yet (the workflow windows take only those), and two that are.
        std::vector<int> open, done;
        for (int r = 0; r < w.rowCount(QStringLiteral("DBGrid4")); ++r)
            (w.cell(QStringLiteral("DBGrid4"), r, QStringLiteral("取件")) == QLatin1String("[x]") ? done : open).push_back(r);
        std::vector<int> rows;
        for (int i : Spread(int(open.size()), 12))
            rows.push_back(open[i]);
        for (int i : Spread(int(done.size()), 2))
            rows.push_back(done[i]);
        for (int r : rows) {
            w.selectRow(QStringLiteral("DBGrid4"), r);
            for (const char* step : {"N1", "N2", "N3", "N4"})
                w.trigger(QString::fromLatin1(step));
            w.call("DBGrid4DblClick");
        }
    });
    c.ui.open(QStringLiteral("TkhcxForm"));

    c.section(QStringLiteral("a sample of all photo orders"));
    c.ui.expect(QStringLiteral("TkhcxForm"), [](Win& w) {
        w.page(QStringLiteral("PageControl1"), 4);
        w.click(QStringLiteral("BitBtn13"));
        for (int r : Spread(w.rowCount(QStringLiteral("DBGrid5")), 25)) {
            w.selectRow(QStringLiteral("DBGrid5"), r);
            w.call("DBGrid5DblClick");
        }
    });
    c.ui.open(QStringLiteral("TkhcxForm"));
    for (const char* key : {"TpzForm", "TxfljForm", "ThqForm", "TqjForm", "TbdzdForm", "TkhcxForm"})
        c.ui.forget(U8(key));
}

} // namespace dump
