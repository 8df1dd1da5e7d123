/*
 * Lets the user search the open orders in a panel laid over the host window and hands the chosen
 * card back to it. Show opens the list, each change of the text runs Search, and Take or Close
 * ends the search. List and filter live in one data set of the data module, not in the panel, so
 * Close has to release them.
 */
#include "OpenOrderFinder.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "ShootOrder.h"
#include "Wire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

namespace {
DataSet& openOrders()
{
    return DM().ADODS_wqjkh;
}
} // namespace

// The card field belongs to the host and must outlive the panel; the load callback may be empty.
OpenOrderFinder::OpenOrderFinder(QWidget* host, const QString& gridName, QLineEdit* cardField, std::function<void()> load)
    : QFrame(host), cardField_(cardField), load_(std::move(load))
{
    setObjectName(QStringLiteral("Panel4"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // The panel lies over the host's controls, which would show through without a filled
    // background.
    setAutoFillBackground(true);
    resize(500, 280);

    Grid = makeGrid(this, gridName, &openOrders(), {70, 70, 70, 70, 80, 120});

    Panel5 = named(new QFrame(this), QStringLiteral("Panel5"));
    Panel5->setFixedHeight(40);
    Label31 = named(new QLabel(QStringLiteral("查询客户："), Panel5), QStringLiteral("Label31"));
    Edit16 = makeEdit(Panel5, QStringLiteral("Edit16"), false, 200);
    Edit16->setToolTip(QStringLiteral("请输入会员卡号、客户编号、男宾姓名或女宾姓名等进行查询"));
    BitBtn13 = makeButton(Panel5, QStringLiteral("BitBtn13"), QStringLiteral("确定"));
    BitBtn14 = makeButton(Panel5, QStringLiteral("BitBtn14"), QStringLiteral("取消"));

    auto* strip = new QHBoxLayout(Panel5);
    strip->setContentsMargins(8, 4, 8, 4);
    strip->addWidget(Label31);
    strip->addWidget(Edit16, 1);
    strip->addSpacing(8);
    strip->addWidget(BitBtn13);
    strip->addWidget(BitBtn14);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(Grid, 1);
    layout->addWidget(Panel5);

    FollowInputMethod({Edit16});  // names and addresses are searched
    wire(Edit16, &QLineEdit::textChanged, this, &OpenOrderFinder::Search);
    wire(BitBtn13, &QPushButton::clicked, this, &OpenOrderFinder::Take);
    wire(BitBtn14, &QPushButton::clicked, this, &OpenOrderFinder::Close);
    wire(Grid, &QTableView::doubleClicked, this, &OpenOrderFinder::Take);
    // Without this the panel would appear together with its host.
    hide();
}

void OpenOrderFinder::Show()
{
    DataSet& list = openOrders();
    if (!list.isOpen())
        list.open();
    CentreColumnTitles(Grid);
    Edit16->clear();
    Search();  // an empty text shows every row, also when it was empty already
    raise();
    show();
    Edit16->setFocus();
}

// The old filter is switched off before the new one is built, so a text that yields no filter
// leaves the full list.
void OpenOrderFinder::Search()
{
    DataSet& list = openOrders();
    list.setFiltered(false);
    const Filter f = OpenOrderFinderFilter(Edit16->text());
    if (f.isEmpty())
        return;
    list.setFilter(f);
    list.setFiltered(true);
}

// With no current row, as when the search matches nothing, the panel stays open and the card field
// keeps its text. The card is read before Close, which closes the list it comes from. The load
// runs last, when the panel is already out of the way.
void OpenOrderFinder::Take()
{
    DataSet& list = openOrders();
    if (!list.hasCurrent())
        return;
    cardField_->setText(list.current().text(QStringLiteral("会员编号")));
    Close();
    if (load_)
        load_();
}

// Chooses nothing and leaves the host's card field alone; Take uses it too, after copying the
// card.
void OpenOrderFinder::Close()
{
    DataSet& list = openOrders();
    list.setFiltered(false);
    list.close();
    hide();
}

} // namespace pelm
