/*
 * Holds one dress in its fields, either blank for a new one or filled from a record of the list,
 * and stores it on request. PrepareAdd or PrepareEdit must run before the window is shown: they
 * set the fields, PhotoPath and AddMode, and PrepareEdit also sets the id that saving passes on.
 * The picture commands change only PhotoPath and the preview, so a new picture reaches the stock
 * only through entry() and the save button. A successful save reloads the list window before this
 * one closes.
 */
#include "ThskszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PhotoForm.h"
#include "Refuse.h"
#include "ThskszForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThskszsForm, hskszsForm)

ThskszsForm::ThskszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hskszsForm"));
    setWindowTitle(QStringLiteral("婚纱库设置"));

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    Edit3 = makeEdit(this, QStringLiteral("Edit3"));
    Edit4 = makeEdit(this, QStringLiteral("Edit4"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit3 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit3"));
    Edit5 = makeEdit(this, QStringLiteral("Edit5"));
    Edit6 = makeEdit(this, QStringLiteral("Edit6"));

    Panel1 = named(new QGroupBox(QStringLiteral("（婚纱照片）"), this), QStringLiteral("Panel1"));
    Image1 = named(new QLabel(Panel1), QStringLiteral("Image1"));
    // The picture is stretched to the label's size, so its proportions are not kept.
    Image1->setScaledContents(true);
    Image1->setMinimumSize(200, 260);
    Image1->setToolTip(QStringLiteral("点击鼠标右键进行照片操作"));
    // A QLabel has no signals for a right click or a double click, so eventFilter below watches
    // the mouse events of the picture.
    Image1->installEventFilter(this);
    auto* photoLayout = new QVBoxLayout(Panel1);
    photoLayout->addWidget(Image1);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("选择照片")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("放大照片")), QStringLiteral("N2"));
    N3 = named(PopupMenu1->addAction(QStringLiteral("清除照片")), QStringLiteral("N3"));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    const QList<QPair<QString, QWidget*>> rows = {
        {QStringLiteral("婚纱编号："), Edit1}, {QStringLiteral("婚纱名称："), Edit2}, {QStringLiteral("颜色："), Edit3},
        {QStringLiteral("单位："), Edit4},     {QStringLiteral("进价："), CurrencyEdit1}, {QStringLiteral("租价："), CurrencyEdit2},
        {QStringLiteral("售价："), CurrencyEdit3}, {QStringLiteral("腰围胸围："), Edit5}, {QStringLiteral("备注："), Edit6}};
    // The row index places both the caption and its field, so the order of this list is the order
    // on screen.
    for (int i = 0; i < rows.size(); ++i) {
        fields->addWidget(new QLabel(rows[i].first, this), i, 0, Qt::AlignRight);
        fields->addWidget(rows[i].second, i, 1);
    }
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addSpacing(12);
    top->addWidget(Panel1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog is held at the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &ThskszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThskszsForm::BitBtn2Click);
    wire(N1, &QAction::triggered, this, &ThskszsForm::N1Click);
    wire(N2, &QAction::triggered, this, &ThskszsForm::N2Click);
    wire(N3, &QAction::triggered, this, &ThskszsForm::N3Click);
    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2, Edit3, Edit4, CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, Edit5, Edit6});
    FollowInputMethod({Edit2, Edit3, Edit4, Edit5, Edit6});
}

// Sets every field again, so nothing of a dress edited before remains. EditedDressId is not
// touched here; it has a meaning only while AddMode is false.
void ThskszsForm::PrepareAdd()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        e->setValue(Money());
    PhotoPath.clear();
    showPicture(QString());
    AddMode = true;
    Edit1->setReadOnly(false);
}

// The code is locked because the row is known by its 编号, kept in EditedDressId. PrepareAdd has to
// unlock the code again for the next new dress.
void ThskszsForm::PrepareEdit(const Record& d)
{
    Edit1->setText(d.text(QStringLiteral("婚纱编号")));
    Edit2->setText(d.text(QStringLiteral("婚纱名称")));
    Edit3->setText(d.text(QStringLiteral("颜色")));
    Edit4->setText(d.text(QStringLiteral("单位")));
    Edit5->setText(d.text(QStringLiteral("腰围胸围")));
    Edit6->setText(d.text(QStringLiteral("备注")));
    CurrencyEdit1->setValue(d.money(QStringLiteral("进价")));
    CurrencyEdit2->setValue(d.money(QStringLiteral("租价")));
    CurrencyEdit3->setValue(d.money(QStringLiteral("售价")));
    PhotoPath = d.text(QStringLiteral("照片"));
    showPicture(PhotoPath);
    AddMode = false;
    EditedDressId = d.integer(QStringLiteral("编号"));
    Edit1->setReadOnly(true);
}

// Takes the texts exactly as typed, untrimmed, and the picture from PhotoPath, since the label
// holds only the loaded image and not its path.
DressEntry ThskszsForm::entry() const
{
    DressEntry e;
    e.code = Edit1->text();
    e.name = Edit2->text();
    e.colour = Edit3->text();
    e.unit = Edit4->text();
    e.cost = CurrencyEdit1->value();
    e.rent = CurrencyEdit2->value();
    e.sale = CurrencyEdit3->value();
    e.size = Edit5->text();
    e.remark = Edit6->text();
    e.photo = PhotoPath;
    return e;
}

void ThskszsForm::BitBtn1Click()
{
    const DressEntry e = entry();
    // A refused entry leaves the dialog open with everything typed still in place, and nothing is
    // saved.
    if (auto r = CheckDressEntry(e, AddMode)) {
        refuse(this, *r);
        return;
    }
    SaveDress(e, AddMode, EditedDressId);
    // The list is read again after the save, so that it can contain the dress, and is searched by
    // the trimmed code: " A01 " is looked up as "A01". If the current search hides the dress, the
    // list stays near its old row.
    hskszForm()->ReopenList(e.code.trimmed());
    accept();
}

void ThskszsForm::BitBtn2Click()
{
    reject();
}

void ThskszsForm::N1Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择照片"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            QStringLiteral("图片文件 (*.jpg *.jpeg *.bmp *.png *.ico);;所有文件 (*)"));
    // Cancelling the file choice returns an empty name and keeps the picture chosen before; only
    // N3Click clears it.
    if (file.isEmpty())
        return;
    PhotoPath = file;
    showPicture(PhotoPath);
}

void ThskszsForm::N2Click()
{
    photoForm()->ShowPhoto(PhotoPath, DressText::NoPhoto, this);
}

void ThskszsForm::N3Click()
{
    PhotoPath.clear();
    showPicture(QString());
}

void ThskszsForm::showPicture(const QString& path)
{
    // The label is cleared first, so a path whose file is not found shows an empty frame and not
    // the previous dress's picture.
    Image1->clear();
    if (PictureFileExists(path))
        Image1->setPixmap(QPixmap(LocalPicturePath(path)));
}

// Returning true ends the event here. Everything else, such as a left button release or events of
// other objects, goes on to QDialog.
bool ThskszsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::RightButton) {
                // popup() returns at once, and the chosen action arrives later through its
                // triggered signal. It needs screen coordinates, hence the global position.
                PopupMenu1->popup(me->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // This call comes straight from the event filter and not from a signal connected with
            // wire(), so it is wrapped in RunReportingErrors here.
            RunReportingErrors([this] { N1Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pelm
