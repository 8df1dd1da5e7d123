/*
 * Offers two separate jobs on two pages: replacing a member's card number, and loading a couple's
 * data by card number to edit and save it. The handlers pass field texts to functions that return
 * a refusal or nothing; a refusal is shown and the dialog stays open, while a completed change or
 * save shows a message and closes it. On the second page BitBtn3Click loads the data and sets
 * CardConfirmed, which BitBtn4Click hands to SaveCoupleData along with the card. Reset brings both
 * pages back to blank before each showing.
 */
#include "HykhxgForm.h"

#include "CardChange.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThykhxgForm, hykhxgForm)

namespace {

// Lays out captioned rows in a titled box. The row widgets arrive as children of the page; adding
// them to the box's grid makes them children of the box, which then owns them.
QGroupBox* group(QWidget* parent, const QString& title, const QList<QPair<QString, QWidget*>>& rows)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(8);
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(new QLabel(rows[r].first, box), r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    return box;
}

} // namespace

ThykhxgForm::ThykhxgForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hykhxgForm"));
    setWindowTitle(QStringLiteral("会员卡号修改"));

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));

    // Page 1: the card change. Controls are made in tab order.
    auto* sheet1 = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
    Edit1 = makeEdit(sheet1, QStringLiteral("Edit1"), false, 180);
    Edit2 = makeEdit(sheet1, QStringLiteral("Edit2"), false, 180);
    BitBtn1 = makeButton(sheet1, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(sheet1, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(14);
        grid->addWidget(new QLabel(QStringLiteral("原会员卡号："), sheet1), 0, 0);
        grid->addWidget(Edit1, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("新会员卡号："), sheet1), 1, 0);
        grid->addWidget(Edit2, 1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(BitBtn1);
        buttons->addSpacing(16);
        buttons->addWidget(BitBtn2);
        buttons->addStretch();
        auto* v = new QVBoxLayout(sheet1);
        v->addStretch();
        auto* centred = new QHBoxLayout;
        centred->addStretch();
        centred->addLayout(grid);
        centred->addStretch();
        v->addLayout(centred);
        v->addSpacing(16);
        v->addLayout(buttons);
        v->addStretch();
    }
    PageControl1->addTab(sheet1, QStringLiteral("会员卡号修改"));

    // Page 2: the member data edit.
    auto* sheet2 = named(new QWidget(PageControl1), QStringLiteral("TabSheet2"));
    // Creation order counts here too: focus goes from the card number to its 确定 button, then
    // through the groom's fields and the bride's, and last to 保存 and 关闭. A new field must be
    // created at the place where focus should reach it.
    Edit3 = makeEdit(sheet2, QStringLiteral("Edit3"), false, 160);
    BitBtn3 = makeButton(sheet2, QStringLiteral("BitBtn3"), QStringLiteral("确定"));
    Edit4 = makeEdit(sheet2, QStringLiteral("Edit4"), false, 160);
    Edit5 = makeEdit(sheet2, QStringLiteral("Edit5"), false, 160);
    Edit6 = makeEdit(sheet2, QStringLiteral("Edit6"), false, 160);
    Edit7 = makeEdit(sheet2, QStringLiteral("Edit7"), false, 160);
    Edit8 = makeEdit(sheet2, QStringLiteral("Edit8"), false, 160);
    ComboBox1 = makeComboBox(sheet2, QStringLiteral("ComboBox1"));
    Edit9 = makeEdit(sheet2, QStringLiteral("Edit9"), false, 160);
    DateEdit1 = makeDateEdit(sheet2, QStringLiteral("DateEdit1"));
    Edit10 = makeEdit(sheet2, QStringLiteral("Edit10"), false, 160);
    DateEdit2 = makeDateEdit(sheet2, QStringLiteral("DateEdit2"));
    Edit11 = makeEdit(sheet2, QStringLiteral("Edit11"), false, 160);
    Edit12 = makeEdit(sheet2, QStringLiteral("Edit12"), false, 160);
    BitBtn4 = makeButton(sheet2, QStringLiteral("BitBtn4"), QStringLiteral("保存"));
    BitBtn5 = makeButton(sheet2, QStringLiteral("BitBtn5"), QStringLiteral("关闭"));
    {
        auto* card = new QHBoxLayout;
        card->addWidget(new QLabel(QStringLiteral("会员卡号："), sheet2));
        card->addWidget(Edit3);
        card->addWidget(BitBtn3);
        card->addStretch();
        QGroupBox* groom = group(sheet2, QStringLiteral("男宾资料"),
                                 {{QStringLiteral("男宾姓名："), Edit4}, {QStringLiteral("联系电话："), Edit5},
                                  {QStringLiteral("通信地址："), Edit6}, {QStringLiteral("手机号码："), Edit7},
                                  {QStringLiteral("工作单位："), Edit8}, {QStringLiteral("客 源 地："), ComboBox1}});
        // group() sets only the visible title, so the object names are given here.
        groom->setObjectName(QStringLiteral("GroupBox1"));
        QGroupBox* bride = group(sheet2, QStringLiteral("女宾资料"),
                                 {{QStringLiteral("女宾姓名："), Edit9}, {QStringLiteral("结婚日期："), DateEdit1},
                                  {QStringLiteral("通信地址："), Edit10}, {QStringLiteral("女宾生日："), DateEdit2},
                                  {QStringLiteral("女宾电话："), Edit11}, {QStringLiteral("女宾手机："), Edit12}});
        bride->setObjectName(QStringLiteral("GroupBox2"));
        auto* groups = new QHBoxLayout;
        groups->addWidget(groom);
        groups->addWidget(bride);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(BitBtn4);
        buttons->addSpacing(16);
        buttons->addWidget(BitBtn5);
        buttons->addStretch();
        auto* v = new QVBoxLayout(sheet2);
        v->addLayout(card);
        v->addLayout(groups);
        v->addLayout(buttons);
    }
    PageControl1->addTab(sheet2, QStringLiteral("会员资料修改"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(640, 400);

    // The card-number edits, Edit1 to Edit3, are left out of this list; a new text field on the
    // second page has to be added to it by hand.
    FollowInputMethod({Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12});
    wire(BitBtn1, &QPushButton::clicked, this, &ThykhxgForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThykhxgForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ThykhxgForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &ThykhxgForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &ThykhxgForm::BitBtn5Click);
    EnterAsTab(this);
}

void ThykhxgForm::OpenFrom(QWidget*)
{
    ThykhxgForm* f = hykhxgForm();
    f->Reset();
    ui::execModal(f);
}

void ThykhxgForm::Reset()
{
    {
        // Keeps listeners quiet while the list of origins is read afresh; the inner braces end the
        // block before the other fields are cleared.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::CustomerOrigins));
        // Filling an empty box selects its first item by itself, so the choice is removed again;
        // otherwise an origin nobody picked would be saved.
        ComboBox1->setCurrentIndex(-1);
    }
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        e->clear();
    DateEdit1->setDate(QDate());
    DateEdit2->setDate(QDate());
    // Undoes the lock of an earlier session, so a new card number can be typed and nothing counts
    // as confirmed yet.
    lockCard(false);
    PageControl1->setCurrentIndex(0);
}

// Flag and read-only state change together: while CardConfirmed is true the card cannot be edited,
// so the number passed to the save is the one whose data was loaded. Only Reset unlocks it, which
// means that another member is edited by closing the dialog and opening it again.
void ThykhxgForm::lockCard(bool locked)
{
    CardConfirmed = locked;
    Edit3->setReadOnly(locked);
    // The empty style sheet gives the edit its normal look back.
    Edit3->setStyleSheet(locked ? QStringLiteral("QLineEdit { background: rgb(240,251,255); color: navy; }") : QString());
}

void ThykhxgForm::BitBtn1Click()
{
    // A value in r means the change was refused. The old number goes first and the new one second;
    // both edits keep their text after a refusal, so the user can correct them.
    if (auto r = ChangeMemberCard(Edit1->text(), Edit2->text())) {
        refuse(this, *r);
        return;
    }
    ui::warn(this, CardText::Changed);
    accept();
}

void ThykhxgForm::BitBtn2Click()
{
    reject();
}

void ThykhxgForm::BitBtn3Click()
{
    CoupleData d;
    // A refusal returns before any field is touched, so the page keeps its contents and the card
    // stays editable for another try.
    if (auto r = ReadCoupleData(Edit3->text(), d)) {
        refuse(this, *r);
        return;
    }
    Edit4->setText(d.groom);
    Edit5->setText(d.groomPhone);
    Edit6->setText(d.address);
    Edit7->setText(d.groomMobile);
    Edit8->setText(d.workplace);
    // findText wants an exact match and returns -1 without one, so an origin that is not in the
    // list shows as no selection.
    ComboBox1->setCurrentIndex(ComboBox1->findText(d.origin));
    Edit9->setText(d.bride);
    DateEdit1->setDate(d.weddingDate);
    Edit10->setText(d.brideAddress);
    DateEdit2->setDate(d.birthday);
    Edit11->setText(d.bridePhone);
    Edit12->setText(d.brideMobile);
    // Comes last, so the card counts as confirmed only once all the fields hold its data.
    lockCard(true);
}

void ThykhxgForm::BitBtn4Click()
{
    // Starts from an empty structure and fills it from the screen, the mirror image of
    // BitBtn3Click. A field added to CoupleData needs a line in both handlers, or the save would
    // send it empty.
    CoupleData d;
    d.groom = Edit4->text();
    d.groomPhone = Edit5->text();
    d.address = Edit6->text();
    d.groomMobile = Edit7->text();
    d.workplace = Edit8->text();
    // With nothing selected the index is -1 and an empty origin is sent.
    d.origin = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    d.bride = Edit9->text();
    d.weddingDate = DateEdit1->date();
    d.brideAddress = Edit10->text();
    d.birthday = DateEdit2->date();
    d.bridePhone = Edit11->text();
    d.brideMobile = Edit12->text();
    // This handler does not test CardConfirmed itself; it passes the flag on, so the answer for a
    // card that was not loaded first comes back as a refusal or not from SaveCoupleData.
    if (auto r = SaveCoupleData(Edit3->text(), CardConfirmed, d)) {
        refuse(this, *r);
        return;
    }
    ui::warn(this, CardText::DataSaved);
    accept();
}

// Leaves without saving: the edits on the page are dropped, and Reset blanks them at the next
// opening.
void ThykhxgForm::BitBtn5Click()
{
    reject();
}

} // namespace pelm
