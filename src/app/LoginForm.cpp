/*
 * Asks for an operator and a password and, once LogInOperator accepts them, fills the main window
 * and puts it in this window's place. The chosen name travels in the shared CurrentOperator, set
 * when the list is filled and when the selection changes, and read at the log-in. After a log-in
 * this window is hidden, not closed, because its closeEvent closes the database connection and
 * emits closed(), which ends the program; the main window's exit closes it for that purpose.
 */
#include "LoginForm.h"

#include "DialogLayout.h"
#include "InstallSettings.h"
#include "MainForm.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "PhotoForm.h"
#include "Pictures.h"
#include "Refuse.h"
#include "Session.h"
#include "SplashForm.h"
#include "StudioRecord.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TLoginForm, LoginForm)

TLoginForm::TLoginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("欢迎使用Quorvane婚纱影楼管理系统"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    auto* banner = named(new QLabel(this), QStringLiteral("Image1"));
    banner->setPixmap(SplashPicture(QSize(450, 60)));
    banner->setFixedSize(450, 60);

    auto* panel = named(new QFrame(this), QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);

    auto* nameLabel = new QLabel(QStringLiteral("操作人员"), panel);
    ComboBox1 = makeComboBox(panel, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(180);
    nameLabel->setBuddy(ComboBox1);

    auto* passwordLabel = new QLabel(QStringLiteral("用户密码"), panel);
    Edit1 = named(new QLineEdit(panel), QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(Edit1);

    BitBtn1 = new QPushButton(QStringLiteral("用户登陆"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(panel, QStringLiteral("BitBtn2"), QStringLiteral("关闭系统"));

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(40, 18, 40, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);

    hintPanel = named(new QLabel(this), QStringLiteral("Panel2"));
    hintPanel->setAlignment(Qt::AlignCenter);
    hintPanel->setFrameShape(QFrame::StyledPanel);
    hintPanel->setFrameShadow(QFrame::Sunken);
    hintPanel->setStyleSheet(QStringLiteral("color: rgb(180, 0, 0);"));
    hintPanel->setMinimumHeight(28);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);
    layout->addWidget(banner);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(8, 0, 8, 0);
    middle->setSpacing(8);
    middle->addWidget(panel);
    middle->addWidget(hintPanel);
    layout->addLayout(middle);
    // The window takes the size of its contents and cannot be resized by hand; it shrinks when the
    // hint panel is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TLoginForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TLoginForm::BitBtn2Click);
    wire(ComboBox1, &QComboBox::currentIndexChanged, this, &TLoginForm::ComboBox1Change);

    // Comes after the wiring, so filling the list already runs ComboBox1Change, which needs Edit1
    // to exist.
    FormCreate();
}

void TLoginForm::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems(DM().readList(ListSql::OperatorNames));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // With an empty list CurrentOperator is left as it was.
    if (ComboBox1->count() > 0)
        CurrentOperator = ComboBox1->itemText(0);
    Edit1->clear();
    UpdateHint();
}

void TLoginForm::UpdateHint()
{
    const QString initial = Installation().initialPassword;
    hintPanel->setText(QStringLiteral("系统超级用户初始密码为\"") + initial + QStringLiteral("\"，请更改此密码。"));
    hintPanel->setVisible(SuperUserHasInitialPassword(initial));
}

void TLoginForm::ComboBox1Change(int index)
{
    // -1 means no selection: clearing a filled list reports it, and the name chosen last stays.
    if (index < 0)
        return;
    CurrentOperator = ComboBox1->itemText(index);
    // A picked name leads straight on to typing its password.
    Edit1->setFocus();
}

void TLoginForm::BitBtn1Click()
{
    // The name is taken from CurrentOperator and not from the list, so the two have to change
    // together.
    if (Check refused = LogInOperator(CurrentOperator, Edit1->text())) {
        // The list loses its selection; CurrentOperator keeps the name (ComboBox1Change skips "none").
        refuse(this, *refused);
        return;
    }
    ShowMainWindow();
}

void TLoginForm::ShowMainWindow()
{
    StudioName = ReadStudioDetails().name;
    // If this file does not exist, the main window keeps the background it already has, at first
    // the built-in one.
    const QString picture = ReadBackgroundPicturePath();

    // This window is only hidden below and lives on, so the password must not stay in its field.
    Edit1->clear();
    FreeSplash();
    TmainForm* main = mainForm();
    // A path from an older file may separate its folders with "\".
    if (PictureFileExists(picture))
        main->LoadBackgroundPicture(picture);
    main->ShowStudio(StudioName);
    main->SetOperatorPanel(QStringLiteral(" 操作人员：") + CurrentOperator);
    hide();
    // The screen's size first: a desktop without a window manager does not maximise.
    if (const QScreen* screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    main->FocusPicture();
}

void TLoginForm::BitBtn2Click()
{
    DM().mainADOC.close();
    close();
}

// 关闭系统, the close box and the main window's exit all end here. The connection is closed before the
// signal goes out, and the base class is not called, so the dialog's own reject() does not run.
void TLoginForm::closeEvent(QCloseEvent* e)
{
    DM().mainADOC.close();
    e->accept();
    emit closed();
}

void TLoginForm::keyPressEvent(QKeyEvent* e)
{
    // Escape must not hide the program's only window; only the close box and 关闭系统 end it.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    // A button that does not take Enter itself leaves it to the dialog, which would press "用户登陆".
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // Enter on the number pad carries KeypadModifier and counts as plain Enter; Ctrl+Enter
        // does not and goes on to the dialog. With the focus in a field, Enter falls through to
        // the dialog as well.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            e->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

} // namespace pelm
