/*
 * Shows what one member card has bought and paid, in three grids with two totals below. The table
 * of sections gives each grid its caption, its data set and its column widths, and the constructor
 * and Prepare both walk it by the same index. Prepare must run before the window is shown: it sets
 * the headings, runs the three queries for the card and fills in the totals. The data sets belong
 * to the shared data module and are closed again through done.
 */
#include "KhxfmxForm.h"

#include "ConsumptionHistory.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhxfmxForm, khxfmxForm)

namespace {

struct Section {
    const char* caption;
    // A function rather than a reference: the table is built at program start, while the data
    // module is asked for only when a list is used.
    DataSet& (*list)();
    QList<int> widths;
};

DataSet& orders() { return DM().ADOQ_hybhsyxx; }
DataSet& payments() { return DM().ADOQ_hybhjkxx; }
DataSet& goods() { return DM().ADOQ_hybhzjspxx; }

const Section kSections[3] = {
    {"套系消费", &orders, {70, 70, 70, 70, 70, 80, 80, 70, 70}},
    {"交款明细", &payments, {65, 60, 60}},
    {"商品消费明细", &goods, {60, 80, 50, 35}},
};

} // namespace

TkhxfmxForm::TkhxfmxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khxfmxForm"));
    setWindowTitle(ConsumptionText::HistoryCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    Label1 = named(makeHeading(this, QString(), 12, false), QStringLiteral("Label1"));
    Label2 = named(makeHeading(this, QString(), 12, false), QStringLiteral("Label2"));
    QTableView** grids[3] = {&DBGrid1, &DBGrid2, &DBGrid3};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    auto* lower = new QHBoxLayout;
    for (int s = 0; s < 3; ++s) {
        auto* caption = new QLabel(QString::fromUtf8(kSections[s].caption), this);
        auto* view = new QTableView(this);
        view->setObjectName(QStringLiteral("DBGrid%1").arg(s + 1));
        setupGrid(view, &kSections[s].list());
        setColumnWidths(view, kSections[s].widths);
        *grids[s] = view;
        auto* box = new QVBoxLayout;
        box->addWidget(caption);
        box->addWidget(view, 1);
        // The orders take the full width of the upper half; the payments and the goods share the
        // row below.
        if (s == 0)
            layout->addLayout(box, 1);
        else
            lower->addLayout(box, 1);
    }
    layout->addLayout(lower, 1);

    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    for (auto [label, edit] : {std::pair{"交款合计：", CurrencyEdit1}, std::pair{"商品消费合计：", CurrencyEdit2}}) {
        edit->setReadOnly(true);
        // Lets a total below zero be shown as it is.
        edit->setNegativeAllowed(true);
        edit->setFixedWidth(120);
        totals->addWidget(new QLabel(QString::fromUtf8(label), this));
        totals->addWidget(edit);
    }
    layout->addLayout(totals);
    resize(820, 600);
}

void TkhxfmxForm::Prepare(const QString& card, const QString& groom, const QString& bride)
{
    Label1->setText(CardHeading(card));
    Label2->setText(CoupleHeading(groom, bride));
    // Payments without a card (the side businesses') belong to no card: an empty card lists nothing.
    const QString key = card.isEmpty() ? kEmptyGridSentinel : card;
    QTableView* const grids[3] = {DBGrid1, DBGrid2, DBGrid3};
    for (int s = 0; s < 3; ++s) {
        DataSet& list = kSections[s].list();
        // The card is set between close and open, so each query runs with the new key and no rows
        // of the card before it remain in the grid.
        list.close();
        list.setParam(QStringLiteral("hybh"), key);
        list.open();
        CentreColumnTitles(grids[s]);
    }
    // Both totals go to zero first, so the sums of an earlier card do not stay beside the new
    // lists if the calculation below fails.
    CurrencyEdit1->setValue(Money());
    CurrencyEdit2->setValue(Money());
    // Takes the card as given, not the key that stands in for an empty one in the lists.
    const ConsumptionTotals t = ConsumptionTotalsOf(card);
    CurrencyEdit1->setValue(t.payments);
    CurrencyEdit2->setValue(t.goods);
}

void TkhxfmxForm::FormClose()
{
    for (const Section& s : kSections)
        s.list().close();
}

void TkhxfmxForm::done(int r)
{
    // Runs before the base class ends the dialog, whichever result it closes with.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
