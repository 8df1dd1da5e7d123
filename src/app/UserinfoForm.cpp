/*
 * Edits the studio record in a dialog that saves by closing. OpenFrom loads the fields through
 * Prepare before each showing, because the window is reused. Closing reaches done, which runs
 * FormClose to write the record, refresh the shared StudioName and update the main window, and
 * lets the dialog go only if all of that succeeded.
 */
#include "UserinfoForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "ErrorReport.h"
#include "InputMethod.h"
#include "MainForm.h"
#include "Session.h"
#include "StudioRecord.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TuserinfoForm, userinfoForm)

TuserinfoForm::TuserinfoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("userinfoForm"));
    setWindowTitle(QStringLiteral("影楼信息设置"));

    Label1 = named(new QLabel(QStringLiteral("本软件影楼信息"), this), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPixelSize(16);
    Label1->setFont(f);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 260);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 260);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 260);
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 260);
    Edit5 = makeEdit(this, QStringLiteral("Edit5"), false, 260);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QString labels[5] = {QStringLiteral("影楼名称"), QStringLiteral("联系地址"), QStringLiteral("联系电话"),
                               QStringLiteral("邮政编码"), QStringLiteral("Email")};
    // Runs parallel to labels: the same index gives a caption and its field.
    QLineEdit* edits[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        grid->addWidget(edits[i], i, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 18, 30, 24);
    layout->setSpacing(14);
    layout->addWidget(Label1);
    layout->addLayout(grid);
    // The window takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    EnterAsTab(this);
    FocusHighlight({Edit1, Edit2, Edit3, Edit4, Edit5});
    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5});
}

void TuserinfoForm::Prepare()
{
    const StudioDetails d = ReadStudioDetails();
    Edit1->setText(d.name);
    Edit2->setText(d.address);
    Edit3->setText(d.phone);
    Edit4->setText(d.postcode);
    Edit5->setText(d.email);
    Edit1->setFocus();
}

void TuserinfoForm::FormClose()
{
    // Given by position, in the order name, address, phone, postcode, email.
    const StudioDetails saved = SaveStudioDetails({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()});
    // Set after the save has returned, so a failed write leaves the old name in use.
    StudioName = saved.name;
    mainForm()->ShowStudio(StudioName);
}

// QDialog's accept and reject both end here, and its close box goes through reject, so this one
// override catches every way of closing.
void TuserinfoForm::done(int r)
{
    // A save that fails keeps the window open with what was typed, so nothing is lost.
    bool saved = false;
    RunReportingErrors([&] {
        FormClose();
        // Stays false when any step of FormClose throws, the main window's update included.
        saved = true;
    });
    if (saved)
        QDialog::done(r);
}

void TuserinfoForm::OpenFrom(QWidget*)
{
    TuserinfoForm* f = userinfoForm();
    f->Prepare();
    ui::execModal(f);
}

} // namespace pelm
