/*
 * Shows the groom's and bride's details of one order in twelve read-only fields and leads on to
 * the consumption history. OpenFrom finds the order loaded in the calling window, turns it into
 * CustomerDetails, passes them to Fill and runs the dialog modally. Fill also keeps the card
 * number, which BitBtn1Click hands to the history window together with the two names. Fill must
 * therefore run before the window is shown.
 */
#include "XfljForm.h"

#include "ConsumptionHistory.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "KhxfmxForm.h"
#include "OrderContext.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "XpForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxfljForm, xfljForm)

TxfljForm::TxfljForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xfljForm"));
    setWindowTitle(ConsumptionText::DetailsCaption);

    // labels and edits run in parallel: entries 0 to 5 belong to the groom, 6 to 11 to the bride.
    const char* const labels[12] = {"男宾姓名：", "固定电话：", "移动电话：", "通信地址：", "工作单位：", "客 源 地：",
                                    "女宾姓名：", "固定电话：", "移动电话：", "结婚日期：", "通信地址：", "工作单位："};
    // Holds the addresses of the members, so that the loop below can store each new field in its
    // member.
    QLineEdit** edits[12] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6,
                             &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    GroupBox1 = named(new QGroupBox(QStringLiteral("男宾资料"), this), QStringLiteral("GroupBox1"));
    GroupBox2 = named(new QGroupBox(QStringLiteral("女宾资料"), this), QStringLiteral("GroupBox2"));
    for (int g = 0; g < 2; ++g) {
        QGroupBox* box = g == 0 ? GroupBox1 : GroupBox2;
        auto* grid = new QGridLayout(box);
        for (int row = 0; row < 6; ++row) {
            // Group 1, row 3 gives n = 9: the label 结婚日期 beside Edit10.
            const int n = g * 6 + row;
            *edits[n] = makeEdit(box, QStringLiteral("Edit%1").arg(n + 1), false, 220);
            (*edits[n])->setReadOnly(true);
            grid->addWidget(new QLabel(QString::fromUtf8(labels[n]), box), row, 0);
            grid->addWidget(*edits[n], row, 1);
        }
    }
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("消费记录"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    EnterAsTab(this);
    wire(BitBtn1, &QPushButton::clicked, this, &TxfljForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxfljForm::BitBtn2Click);
}

QLineEdit* TxfljForm::field(int n) const
{
    QLineEdit* const edits[12] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
    // n counts from 1 like the field names, so 7 returns Edit7 from index 6.
    return edits[n - 1];
}

void TxfljForm::OpenFrom(QWidget* from)
{
    const LoadedOrderWindow* window = LoadedOrderOf(from);
    // The null test comes first, as the caller may have no order window behind it.
    if (!window || window->LoadedCustomerNo().isEmpty()) {
        // The buttons refuse before they open this; a caller without a loaded order is told the same.
        refuse(from, Refusal{OrderText::LoadFirst, Icon::Exclamation, from ? QStringLiteral("Edit1") : QString(), {}});
        return;
    }
    // The selection window shows its loaded order; the shoot window the open order of the card typed.
    const std::optional<Record> order = qobject_cast<const TxpForm*>(from)
                                            ? OrderOfCustomerNo(window->LoadedCustomerNo())
                                            : OpenOrderOfTypedCard(window->LoadedCardText());
    // Without a matching order the window stays closed and no message is given here.
    if (!order)
        return;
    TxfljForm* f = xfljForm();
    f->Fill(DetailsOfOrder(*order));
    ui::execModal(f);
}

void TxfljForm::Fill(const CustomerDetails& details)
{
    for (int n = 1; n <= 12; ++n)
        field(n)->setText(details.fields[n - 1]);
    MemberCardNo = details.card;
}

void TxfljForm::BitBtn1Click()
{
    TkhxfmxForm* history = khxfmxForm();
    // Edit1 and Edit7 hold the groom's and bride's names, which the user cannot have changed since
    // Fill because the fields are read-only.
    history->Prepare(MemberCardNo, Edit1->text(), Edit7->text());
    ui::execModal(history);
}

} // namespace pelm
