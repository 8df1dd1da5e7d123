/*
 * Browses the member records of the shared data set ADODS_gbjbxx and edits the ID number, phone
 * and photo of its current row. For display, a change of current row fires currentChanged, and
 * ShowMember copies that record into the edits and PhotoPath. Saving and deleting go the other
 * way, using the 编号 of the current row, and then refresh or requery the set. Reset has to run
 * before the dialog is shown, because done() closes the set each time the dialog finishes.
 */
#include "GbzlglForm.h"

#include "DialogLayout.h"
#include "ErrorReport.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "MemberRecords.h"
#include "PelmarDM.h"
#include "PhotoForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TgbzlglForm, gbzlglForm)

QString MemberPictureFilter()
{
    // Turns the loadable formats into one chooser entry: with png and jpg supported, the result is
    // "图片文件 (*.png *.jpg)".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("图片文件 (%1)").arg(patterns.join(QLatin1Char(' ')));
}

namespace {
const QString kReadOnlyStyle = QStringLiteral("QLineEdit { background: rgb(240,251,255); }");
}

TgbzlglForm::TgbzlglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gbzlglForm"));
    setWindowTitle(QStringLiteral("贵宾资料管理"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_gbjbxx, {0, 60, 90, 60, 60, 80, 0});

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 150);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 150);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 150);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 150);
    Edit5 = makeEdit(this, QStringLiteral("Edit5"), false, 150);
    // These three are locked because BitBtn1Click passes only Edit2, Edit5 and PhotoPath to the
    // save; anything typed here would be lost.
    for (QLineEdit* e : {Edit1, Edit3, Edit4}) {
        e->setReadOnly(true);
        e->setStyleSheet(kReadOnlyStyle);
    }

    Panel1 = named(new QGroupBox(QStringLiteral("（贵宾照片）"), this), QStringLiteral("Panel1"));
    Image1 = named(new QLabel(Panel1), QStringLiteral("Image1"));
    Image1->setFixedSize(120, 150);
    Image1->setScaledContents(true);
    Image1->setToolTip(QStringLiteral("点击鼠标右键进行照片操作"));
    // A QLabel has no signals for a right click or a double click, so eventFilter picks both out
    // of the label's raw mouse events.
    Image1->installEventFilter(this);
    auto* photoBox = new QVBoxLayout(Panel1);
    photoBox->addWidget(Image1, 0, Qt::AlignCenter);

    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    N1 = named(PopupMenu1->addAction(QStringLiteral("选择照片")), QStringLiteral("N1"));
    N2 = named(PopupMenu1->addAction(QStringLiteral("放大照片")), QStringLiteral("N2"));
    N3 = named(PopupMenu1->addAction(QStringLiteral("清除照片")), QStringLiteral("N3"));

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(8);
    const QList<QPair<QString, QLineEdit*>> rows{
        {QStringLiteral("会员卡号："), Edit1}, {QStringLiteral("身份证号："), Edit2}, {QStringLiteral("男宾姓名："), Edit3},
        {QStringLiteral("女宾姓名："), Edit4}, {QStringLiteral("联系电话："), Edit5},
    };
    for (int r = 0; r < rows.size(); ++r) {
        fields->addWidget(new QLabel(rows[r].first, this), r, 0);
        fields->addWidget(rows[r].second, r, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn2);
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addWidget(Panel1, 0, Qt::AlignHCenter);
    side->addStretch();
    side->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(side);
    resize(760, 430);

    wire(&DM().ADODS_gbjbxx, &DataSet::currentChanged, this, [this] { ShowMember(); });
    wire(DBGrid1, &QTableView::clicked, this, &TgbzlglForm::DBGrid1CellClick);
    wire(N1, &QAction::triggered, this, [this] { N1Click(); });
    wire(N2, &QAction::triggered, this, [this] { N2Click(); });
    wire(N3, &QAction::triggered, this, [this] { N3Click(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TgbzlglForm::BitBtn1Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TgbzlglForm::BitBtn3Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TgbzlglForm::BitBtn2Click);
    FollowInputMethod({Edit2, Edit5});
}

void TgbzlglForm::OpenFrom(QWidget*)
{
    TgbzlglForm* f = gbzlglForm();
    f->Reset();
    ui::execModal(f);
}

// The list is closed and opened again so that it is read afresh, and its filter goes off in
// between so that no earlier restriction hides members. ShowMember is called outright, so the
// fields match the list even when it turns out to be empty.
void TgbzlglForm::Reset()
{
    clearFields();
    DataSet& list = DM().ADODS_gbjbxx;
    list.close();
    list.setFiltered(false);
    list.open();
    ShowMember();
}

void TgbzlglForm::clearFields()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    // The path goes first because showPhoto draws whatever PhotoPath names.
    PhotoPath.clear();
    showPhoto();
}

void TgbzlglForm::showPhoto()
{
    // Clearing first matters when the new path is empty or its file is missing: the previous
    // member's picture would otherwise stay on screen.
    Image1->clear();
    if (PictureFileExists(PhotoPath))
        Image1->setPixmap(QPixmap(LocalPicturePath(PhotoPath)));
}

void TgbzlglForm::ShowMember()
{
    DataSet& list = DM().ADODS_gbjbxx;
    if (!list.hasCurrent()) {
        clearFields();
        return;
    }
    const Record m = list.current();
    Edit1->setText(m.text(QStringLiteral("会员卡号")));
    Edit2->setText(m.text(QStringLiteral("身份证号")));
    Edit3->setText(m.text(QStringLiteral("男宾姓名")));
    Edit4->setText(m.text(QStringLiteral("女宾姓名")));
    Edit5->setText(m.text(QStringLiteral("联系电话")));
    // Replaces a picture chosen for the previous row but not saved; PhotoPath must be set before
    // showPhoto reads it.
    PhotoPath = m.text(QStringLiteral("照片"));
    showPhoto();
}

// A click on the row that is already current also reloads the fields, so unsaved typing is
// replaced by the values of the list.
void TgbzlglForm::DBGrid1CellClick()
{
    DataSet& list = DM().ADODS_gbjbxx;
    if (!list.isOpen() || list.isEmpty())
        return;
    ShowMember();
}

void TgbzlglForm::BitBtn1Click()
{
    DataSet& list = DM().ADODS_gbjbxx;
    if (!list.hasCurrent())
        return;
    // The id is taken once, up front, and serves both to save the record and to find the row to
    // refresh. Only that row is refreshed, so the list is not requeried as it is after a delete.
    const qint64 id = list.current().integer(QStringLiteral("编号"));
    SaveMemberRecord(id, Edit2->text(), Edit5->text(), PhotoPath);
    list.refreshRow(QStringLiteral("编号"), id);
    ui::warn(this, MemberText::MemberSaved);
}

void TgbzlglForm::BitBtn3Click()
{
    DataSet& list = DM().ADODS_gbjbxx;
    if (!list.hasCurrent())
        return;
    if (!ui::confirm(this, MemberText::ConfirmDelete))
        return;
    // Noted before the delete, since the requery rebuilds the list. With five rows, deleting row 2
    // gives min(2, 3) = 2, the former row 3; deleting row 4, the last, gives min(4, 3) = 3.
    const int row = list.currentRow();
    DeleteMemberRecord(list.current().integer(QStringLiteral("编号")));
    clearFields();
    list.requery();
    // The row after the deleted one becomes current, or the one before when it was the last.
    if (!list.isEmpty())
        list.moveTo(qMin(row, list.recordCount() - 1));
    // Needed for the empty list too, where no moveTo runs and the fields must end up blank.
    ShowMember();
}

void TgbzlglForm::BitBtn2Click()
{
    reject();
}

void TgbzlglForm::Image1DblClick()
{
    N1Click();
}

void TgbzlglForm::N1Click()
{
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择照片"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            MemberPictureFilter());
    // No file chosen keeps the present photo; removing it is the job of N3Click.
    if (file.isEmpty())
        return;
    // Only the path in memory changes. The record takes it when BitBtn1Click saves, and moving to
    // another row first drops it.
    PhotoPath = file;
    showPhoto();
}

void TgbzlglForm::N2Click()
{
    photoForm()->ShowPhoto(PhotoPath, MemberText::NoPhoto, this);
}

void TgbzlglForm::N3Click()
{
    // The picture file is left on disk, and the record keeps its path until the member is saved.
    PhotoPath.clear();
    showPhoto();
}

void TgbzlglForm::FormClose()
{
    DataSet& list = DM().ADODS_gbjbxx;
    list.setFiltered(false);
    list.close();
}

// Both accept() and reject() end here, and so do Escape and the title bar's close button, which
// makes it the one place to release the list.
void TgbzlglForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

bool TgbzlglForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image1) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // popup() wants screen coordinates, hence the global position. Returning true stops
            // the label from handling the event further.
            PopupMenu1->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // This call does not come through wire(), so it gets its own error wrapper: an
            // exception must not escape from a Qt event handler.
            RunReportingErrors([this] { Image1DblClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace pelm
