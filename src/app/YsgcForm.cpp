/*
 * Puts a small notice on top of the screen while long work runs. A WaitWindow object shows the
 * shared window when constructed and hides it when destroyed, so its scope must enclose the work.
 */
#include "YsgcForm.h"

#include "DialogLayout.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TysgcForm, ysgcForm)

TysgcForm::TysgcForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ysgcForm"));
    setFixedSize(292, 46);
    Panel1 = named(new QLabel(this), QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); font-size: 11pt;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
}

void TysgcForm::ShowWaiting(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    Panel1->setText(text);
    // On a 1920 × 1080 screen at the origin the window's corner goes to (814, 517).
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Lets the window appear before the work blocks the event loop; clicks and keys are held back,
    // so no other command can start here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitWindow::WaitWindow(const QString& caption, const QString& text)
{
    ysgcForm()->ShowWaiting(caption, text);
}

WaitWindow::~WaitWindow()
{
    ysgcForm()->hide();
}

} // namespace pelm
