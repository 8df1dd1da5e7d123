/*
 * Collects the couple's contact details and dates for an order that is already stored. Prepare
 * fills the fields from the booking and from what the member card already holds, and keeps the
 * card and customer number that the later steps use. Saving gathers the fields into a
 * CustomerDetails, checks it, stores it and closes the dialog. The survey and the shooting
 * requirements open from here for the same order, and neither button saves the fields or closes
 * the dialog.
 */
#include "KhxxzlForm.h"

#include "CustomerDetails.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PsxqForm.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhxxzlForm, khxxzlForm)

TkhxxzlForm::TkhxxzlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khxxzlForm"));
    setWindowTitle(QStringLiteral("客户详细资料"));
    // No close box and no cancel: the order is saved already, and the dialog asks for its details.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    const auto edit = [this](const char* name) { return makeEdit(this, QString::fromLatin1(name), false, 200); };
    // Qt's default tab order follows creation order, so this sequence takes the focus through the
    // groom's fields, then the bride's, then the buttons.
    Edit1 = edit("Edit1");
    Edit1->setReadOnly(true);
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    Edit6 = edit("Edit6");
    Edit6->setReadOnly(true);
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    Edit9 = edit("Edit9");
    Edit10 = edit("Edit10");
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("客户调查"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("拍摄需求"));

    const auto group = [this](const QString& title, const QList<QPair<QString, QWidget*>>& rows) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        int r = 0;
        for (const auto& [caption, field] : rows) {
            grid->addWidget(new QLabel(caption, box), r, 0);
            // Adding the field to the box's grid moves it from the dialog into the group box; the
            // member pointers stay valid, since the dialog owns the box.
            grid->addWidget(field, r++, 1);
        }
        return box;
    };
    QGroupBox* groom = group(QStringLiteral("男宾资料"), {{QStringLiteral("男宾姓名："), Edit1},
                                                       {QStringLiteral("固定电话："), Edit2},
                                                       {QStringLiteral("移动电话："), Edit3},
                                                       {QStringLiteral("通信地址："), Edit4},
                                                       {QStringLiteral("工作单位："), Edit5},
                                                       {QStringLiteral("客 源 地："), ComboBox1}});
    QGroupBox* bride = group(QStringLiteral("女宾资料"), {{QStringLiteral("女宾姓名："), Edit6},
                                                       {QStringLiteral("固定电话："), Edit7},
                                                       {QStringLiteral("移动电话："), Edit8},
                                                       {QStringLiteral("结婚日期："), DateEdit1},
                                                       {QStringLiteral("通信地址："), Edit9},
                                                       {QStringLiteral("工作单位："), Edit10},
                                                       {QStringLiteral("出生日期："), DateEdit2}});
    auto* head = new QLabel(QStringLiteral("该页内容一定要填全，客户生日是企业和客户增进感情的一个机会。\n"
                                           "通常影楼会根据客户的兴趣爱好送一些客户喜欢的礼物。"),
                            this);
    head->setStyleSheet(QStringLiteral("color: blue;"));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(groom, 0, Qt::AlignTop);
    boxes->addWidget(bride, 0, Qt::AlignTop);
    auto* buttons = centredButtonRow({BitBtn1, BitBtn2, BitBtn3}, 16);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // The dialog keeps to the size its content asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TkhxxzlForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TkhxxzlForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TkhxxzlForm::BitBtn3Click);
    EnterAsTab(this);
    FollowInputMethod({Edit4, Edit5, Edit9, Edit10});  // addresses and employers
}

void TkhxxzlForm::keyPressEvent(QKeyEvent* e)
{
    // QDialog answers Escape with reject(), which would close the dialog without saving; other
    // keys still go to the base class.
    if (e->key() == Qt::Key_Escape)
        return;  // only "保存" closes the dialog
    QDialog::keyPressEvent(e);
}

void TkhxxzlForm::Prepare(const QString& card, const QString& customerNo, const QString& groom, const QString& bride,
                          const QDate& weddingOn)
{
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::CustomerOrigins));
        ComboBox1->setCurrentIndex(-1);
    }
    // A card without earlier details yields an empty CustomerDetails, so the fields below are
    // overwritten with blanks and nothing remains from the customer shown before.
    const CustomerDetails earlier = CustomerDetailsOfCard(card).value_or(CustomerDetails{});
    Edit1->setText(groom);
    Edit6->setText(bride);
    Edit2->setText(earlier.groomPhone);
    Edit3->setText(earlier.groomMobile);
    Edit4->setText(earlier.address);
    Edit5->setText(earlier.employer);
    // findText returns -1 for an origin no longer in the list, which leaves the box with nothing
    // chosen. The list therefore has to be filled before this line.
    ComboBox1->setCurrentIndex(ComboBox1->findText(earlier.origin, Qt::MatchExactly));
    Edit7->setText(earlier.bridePhone);
    Edit8->setText(earlier.brideMobile);
    Edit9->setText(earlier.brideAddress);
    Edit10->setText(earlier.brideEmployer);
    DateEdit2->setDate(earlier.birthday);
    // The wedding date comes from the booking, as the names do, not from the card's earlier
    // details.
    DateEdit1->setDate(weddingOn);
    // These two also answer LoadedCustomerNo and LoadedCardText, so a window opened from this
    // dialog sees the order given here.
    MemberCardNo = card;
    CustomerNo = customerNo;
}

void TkhxxzlForm::BitBtn1Click()
{
    // The names are not gathered, because their fields are read-only and belong to the booking.
    CustomerDetails d;
    d.groomPhone = Edit2->text().trimmed();
    d.groomMobile = Edit3->text().trimmed();
    d.address = Edit4->text().trimmed();
    d.employer = Edit5->text().trimmed();
    // With no choice made the origin is stored as an empty string, the value Prepare later turns
    // back into no selection.
    d.origin = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    d.bridePhone = Edit7->text().trimmed();
    d.brideMobile = Edit8->text().trimmed();
    d.weddingOn = DateEdit1->date();
    d.brideAddress = Edit9->text().trimmed();
    d.brideEmployer = Edit10->text().trimmed();
    d.birthday = DateEdit2->date();
    // A refusal leaves the dialog open with everything typed still in place, and nothing is
    // written.
    if (Check refused = CheckCustomerDetails(d)) {
        refuse(this, *refused);
        return;
    }
    SaveCustomerDetails(CustomerNo, MemberCardNo, d);
    ui::warn(this, kCustomerDetailsSaved);
    accept();
}

void TkhxxzlForm::BitBtn2Click()
{
    // Passing this dialog as the origin is what makes the order reachable, as LoadedOrderOf casts
    // that widget to LoadedOrderWindow.
    openTarget(QStringLiteral("TkhdcForm"), this);  // the survey reads the order through LoadedOrderWindow
}

void TkhxxzlForm::BitBtn3Click()
{
    TpsxqForm* composer = psxqForm();
    // The requirements window gets the customer number directly and has to be prepared before it
    // is shown.
    composer->Prepare(CustomerNo);
    ui::execModal(composer);
}

} // namespace pelm
