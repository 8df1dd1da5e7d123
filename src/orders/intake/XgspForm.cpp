/*
 * Takes one goods line from the operator and adds it to the work table for the caller's mode.
 * EnterGoods prepares the dialog, shows it and reports whether it was accepted. BitBtn1Click
 * builds the line with Line, checks it, appends it and then calls OnEntered, so the caller's
 * amounts follow a stored line. The mode set by Prepare steers the layout, the check and the
 * append alike.
 */
#include "XgspForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PositionRights.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TxgspForm, xgspForm)

namespace {
// Widgets are placed by hand, without a layout. Rows start at 20 and follow every 34, and the
// fields end at 110 + 160 = 270 within the width of 300.
constexpr int kWidth = 300;
constexpr int kCaptionX = 28;
constexpr int kFieldX = 110;
constexpr int kFieldWidth = 160;
constexpr int kRowHeight = 24;
} // namespace

TxgspForm::TxgspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xgspForm"));
    setWindowTitle(QStringLiteral("消费商品录入"));

    const auto caption = [this](const char* text, int top) {
        // The literals are decoded as UTF-8, so this source must be saved in that encoding. The
        // dialog owns the labels, which is why the first four results can be dropped.
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(kCaptionX, top, kFieldX - kCaptionX, kRowHeight);
        return l;
    };
    caption("商品编号：", 20);
    caption("商品名称：", 54);
    caption("单    价：", 88);
    caption("数    量：", 122);
    Label5 = caption("服务人员：", 156);
    Label5->setObjectName(QStringLiteral("Label5"));

    Label6 = named(new QLabel(this), QStringLiteral("Label6"));
    Label7 = named(new QLabel(this), QStringLiteral("Label7"));
    for (QLabel* l : {Label6, Label7}) {
        l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    Label6->setGeometry(kFieldX, 20, kFieldWidth, kRowHeight);
    Label7->setGeometry(kFieldX, 54, kFieldWidth, kRowHeight);

    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setGeometry(kFieldX, 88, kFieldWidth, kRowHeight);
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, kFieldWidth);
    // Six digits reach 999999 at most, which fits an int, so toInt in Line cannot overflow.
    Edit1->setMaxLength(6);
    Edit1->setGeometry(kFieldX, 122, kFieldWidth, kRowHeight);
    installDigitFilter(Edit1);
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(kFieldX, 156, kFieldWidth, kRowHeight);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    // Places the buttons and fixes the window size, so the dialog has a valid shape even before
    // the first Prepare.
    LayOut(GoodsEntryMode::BookingExtra);

    wire(BitBtn1, &QPushButton::clicked, this, &TxgspForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TxgspForm::BitBtn2Click);
    wire(Edit1, &QLineEdit::editingFinished, this, &TxgspForm::Edit1Exit);
    EnterAsTab(this);
}

void TxgspForm::LayOut(int mode)
{
    // Lookup before :: considers scopes only, so GoodsEntryMode::GiftIntoPackage is found although
    // the class has an int member of the same name.
    const bool staff = mode != GoodsEntryMode::GiftIntoPackage;
    Label5->setVisible(staff);
    ComboBox1->setVisible(staff);
    // Without the salesperson row the buttons move up by 32, from 190 to 158, and the height drops
    // by the same 32, from 270 to 238. The distance from the top of the buttons to the lower edge
    // stays 80, so both pairs must change together.
    const int top = staff ? 190 : 158;
    BitBtn1->setGeometry(kWidth / 2 - 100, top, 80, 28);
    BitBtn2->setGeometry(kWidth / 2 + 20, top, 80, 28);
    setFixedSize(kWidth, staff ? 270 : 238);
}

void TxgspForm::Prepare(int mode, const GoodsItem& item, GoodsEntered onEntered, double remainingPoints)
{
    FillStaffList(ComboBox1);
    Label6->setText(item.code);
    Label7->setText(item.name);
    CurrencyEdit1->setValue(item.listPrice);
    Edit1->setText(QStringLiteral("1"));
    // Kept apart from CurrencyEdit1, whose value the operator can edit: after a change from 200 to
    // 150 the check still has 200 to compare with.
    ListPrice = item.listPrice;
    RemainingPoints = remainingPoints;
    GoodsEntryMode = mode;
    OnEntered = std::move(onEntered);
    LayOut(mode);
}

bool TxgspForm::EnterGoods(int mode, const GoodsItem& item, GoodsEntered onEntered, double remainingPoints)
{
    TxgspForm* f = xgspForm();
    f->Prepare(mode, item, std::move(onEntered), remainingPoints);
    const bool entered = ui::execModal(f) == QDialog::Accepted;
    // The callback may capture the caller's window, so it is dropped once the dialog closes and
    // not held until the next Prepare.
    f->OnEntered = nullptr;
    return entered;
}

GoodsLine TxgspForm::Line() const
{
    GoodsLine line;
    line.code = Label6->text();
    line.name = Label7->text();
    line.unitPrice = CurrencyEdit1->value();
    // Only an empty box counts as 1; a typed 0 stays 0 and goes to CheckGoodsEntry as such.
    line.quantity = Edit1->text().isEmpty() ? 1 : Edit1->text().toInt();
    // When the mode hides this box, Prepare has left nobody chosen, so the name comes out empty.
    line.staff = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    return line;
}

void TxgspForm::Edit1Exit()
{
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
}

// AppendGoodsLine has to stay on the left of the && below: the other way round, a call without a
// callback would skip the write.
void TxgspForm::BitBtn1Click()
{
    // Looked up at each click, not in Prepare, so the check uses the right found at that moment.
    const double right = PositionRightsOf(CurrentOperator, WithoutStaffRow::Defaults).discountRight;
    const GoodsLine line = Line();
    if (Check refused = CheckGoodsEntry(GoodsEntryMode, line, ListPrice, RemainingPoints, CurrentOperator, right)) {
        refuse(this, *refused);
        return;
    }
    // Line has already counted an empty quantity as 1; this makes the box show the same figure.
    Edit1Exit();
    // The line is written before the caller's amounts move, so a failed write changes nothing on
    // screen; a mode without a work table writes nothing and only closes.
    if (AppendGoodsLine(GoodsEntryMode, line) && OnEntered)
        OnEntered(line);
    accept();
}

void TxgspForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
