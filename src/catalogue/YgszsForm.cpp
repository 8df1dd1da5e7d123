/*
 * Builds the employee editor and carries its contents to SaveStaff. The staff list calls
 * FillLists() first, then either Clear() or its own filling of the fields, and sets AddMode, the
 * row id and the name's read-only state before showing the dialog. The photo actions change
 * PhotoPath and redraw the box, so nothing about the photo is stored until saving. BitBtn1Click
 * gathers the fields, and on success reopens the list before closing; a refusal leaves the dialog
 * open with its input.
 */
#include "YgszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PhotoForm.h"
#include "Refuse.h"
#include "Staff.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YgszForm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace pelm {

PELM_WINDOW(TygszsForm, ygszsForm)

namespace {

// Every picture format this platform loads, for the file chooser.
QString pictureFilter()
{
    // Builds one pattern per format, joined by spaces as Qt's file filters expect: png and jpg
    // give "图片文件 (*.png *.jpg)".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("图片文件 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

TygszsForm::TygszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ygszsForm"));
    setWindowTitle(QStringLiteral("员工信息"));

    // Created in tab order.
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 160);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 160);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 160);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 160);
    DateEdit2 = makeDateEdit(this, QStringLiteral("DateEdit2"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit3 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit3"));
    CurrencyEdit4 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit4"));
    CurrencyEdit5 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit5"));
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(60);
    // Tab moves on to the next field instead of typing a tab into the remark.
    Memo1->setTabChangesFocus(true);
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(118, 118);
    // The picture is stretched to the fixed square, so one that is not square appears distorted
    // here.
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setToolTip(QStringLiteral("点击鼠标右键进行照片操作"));
    // QLabel has no signals for mouse clicks, so eventFilter() picks the right click and the
    // double click out of its events.
    Image1->installEventFilter(this);
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("选择照片")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("放大照片")), QStringLiteral("N2"));
    N3 = named(PopupMenu1->addAction(QStringLiteral("清除照片")), QStringLiteral("N3"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    // Row order on screen follows this list; the loop below puts captions in column 0 and fields
    // in column 1.
    const QList<QPair<QString, QWidget*>> personal{
        {QStringLiteral("员工姓名："), Edit1}, {QStringLiteral("出生日期："), DateEdit1},
        {QStringLiteral("身份证号："), Edit2}, {QStringLiteral("联系电话："), Edit3},
        {QStringLiteral("通讯地址："), Edit4}, {QStringLiteral("合同日期："), DateEdit2},
        {QStringLiteral("岗位级别："), ComboBox1}, {QStringLiteral("所在部门："), ComboBox2},
    };
    for (int r = 0; r < personal.size(); ++r) {
        grid->addWidget(label(personal[r].first), r, 0);
        grid->addWidget(personal[r].second, r, 1);
    }
    const QList<QPair<QString, QWidget*>> wages{
        {QStringLiteral("岗位工资："), CurrencyEdit1}, {QStringLiteral("基本工资："), CurrencyEdit2},
        {QStringLiteral("医疗保险："), CurrencyEdit3}, {QStringLiteral("养老保险："), CurrencyEdit4},
        {QStringLiteral("工龄工资："), CurrencyEdit5},
    };
    grid->setColumnMinimumWidth(2, 16);
    for (int r = 0; r < wages.size(); ++r) {
        grid->addWidget(label(wages[r].first), r, 3);
        grid->addWidget(wages[r].second, r, 4);
    }
    grid->setColumnMinimumWidth(5, 16);
    grid->addWidget(label(QStringLiteral("照片：")), 0, 6, Qt::AlignTop);
    // The box spans the five wage rows, so its height does not stretch the first row alone.
    grid->addWidget(Image1, 0, 7, wages.size(), 1, Qt::AlignLeft | Qt::AlignTop);
    // The remark goes below the longer of the two field lists, the personal one: with eight
    // entries in rows 0 to 7 it takes row 8, and the buttons row 9. If the wages ever outnumber
    // these, this row must follow them instead.
    const int memoRow = personal.size();
    grid->addWidget(label(QStringLiteral("备注：")), memoRow, 0, Qt::AlignTop);
    grid->addWidget(Memo1, memoRow, 1, 1, 7);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, memoRow + 1, 0, 1, 8);
    // Holds the dialog at the layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    wire(N1, &QAction::triggered, this, [this] { N1Click(); });
    wire(N2, &QAction::triggered, this, [this] { N2Click(); });
    wire(N3, &QAction::triggered, this, [this] { N3Click(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TygszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TygszsForm::BitBtn2Click);
    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Memo1});
    EnterAsTab(this, true);
}

void TygszsForm::FillLists()
{
    // The lists are rebuilt silently, so no index change is signalled while they are half filled.
    const QSignalBlocker quiet1(ComboBox1);
    const QSignalBlocker quiet2(ComboBox2);
    ComboBox1->clear();
    ComboBox1->addItems(DM().readList(ListSql::PositionNames));
    // Adding items to an empty combo box can select the first one. Resetting to -1 keeps a
    // position from being saved that nobody chose.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
    ComboBox2->addItems(DM().readList(ListSql::DepartmentNames));
    ComboBox2->setCurrentIndex(-1);
}

void TygszsForm::Clear()
{
    // Resets the field contents and the photo but not AddMode, EditedRowId or the name's read-only
    // state, which the caller sets itself.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    Memo1->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    // A null date, not today's, so an untouched date is not taken for an entered one.
    DateEdit1->setDate(QDate());
    DateEdit2->setDate(QDate());
    for (CurrencyEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5})
        e->setValue(Money());
    // The path goes first, since ShowPhoto() draws whatever PhotoPath names.
    PhotoPath.clear();
    ShowPhoto();
}

void TygszsForm::ShowPhoto()
{
    // Emptied before the check, so a missing file does not leave the previous employee's picture
    // standing. A file that exists but cannot be read as a picture gives a null pixmap and also
    // shows nothing.
    Image1->clear();
    if (PictureFileExists(PhotoPath))
        Image1->setPixmap(QPixmap(LocalPicturePath(PhotoPath)));
}

void TygszsForm::N1Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择照片"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            pictureFilter());
    // Cancelling the chooser gives an empty name and keeps the present photo.
    if (file.isEmpty())
        return;
    PhotoPath = file;
    ShowPhoto();
}

void TygszsForm::N2Click()
{
    // Passes the path as it stands in the editor, including a choice not yet saved.
    photoForm()->ShowPhoto(PhotoPath, StaffText::NoPhoto, this);
}

void TygszsForm::N3Click()
{
    // Forgets the path but leaves the picture file on disk; the employee's record changes only on
    // saving.
    PhotoPath.clear();
    ShowPhoto();
}

void TygszsForm::BitBtn1Click()
{
    StaffEntry e;
    e.name = Edit1->text();
    e.birthDate = DateEdit1->date();
    e.idNumber = Edit2->text();
    e.phone = Edit3->text();
    e.address = Edit4->text();
    e.contractDate = DateEdit2->date();
    e.position = ComboBox1->currentText();
    e.department = ComboBox2->currentText();
    e.postWage = CurrencyEdit1->value();
    e.baseWage = CurrencyEdit2->value();
    e.medical = CurrencyEdit3->value();
    e.pension = CurrencyEdit4->value();
    e.seniority = CurrencyEdit5->value();
    e.remark = Memo1->toPlainText();
    e.photoPath = PhotoPath;
    // A result here means the entry was refused, and its reason is shown while the dialog stays
    // open for correction. The AddMode flag goes along because EditedRowId may still hold the id
    // of an employee modified earlier.
    if (auto r = SaveStaff(e, AddMode == 1, EditedRowId)) {
        refuse(this, *r);
        return;
    }
    // Reloads the list behind this dialog before it closes, so the list already shows the saved
    // row when it is active again.
    ygszForm()->OpenStaff();
    accept();
}

void TygszsForm::BitBtn2Click()
{
    reject();
}

bool TygszsForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image1) {
        // The menu opens on release of the right button, at the pointer's global position;
        // returning true ends the event here.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            PopupMenu1->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // This call comes straight from an event handler, and an exception must not escape
            // into Qt's event loop, hence the wrapper.
            RunReportingErrors([this] { N1Click(); });
            return true;
        }
    }
    // Events not handled above go on to the base class, or the label would miss its ordinary
    // processing.
    return QDialog::eventFilter(watched, e);
}

} // namespace pelm
