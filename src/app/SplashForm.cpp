/*
 * Keeps at most one splash window behind a file-local pointer, null before ShowSplash and again
 * after FreeSplash. Either may be called repeatedly, and users of splashForm must check for null.
 */
#include "SplashForm.h"

#include "Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace pelm {

namespace {
TsplashForm* g_splash = nullptr;
}

void ShowSplash()
{
    if (!g_splash)
        g_splash = new TsplashForm;
    g_splash->showNow();
}

TsplashForm* splashForm()
{
    return g_splash;
}

void FreeSplash()
{
    if (!g_splash)
        return;
    g_splash->hide();
    delete g_splash;
    g_splash = nullptr;
}

TsplashForm::TsplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splashForm"));
    setFixedSize(450, 60);
    picture_ = SplashPicture(size());
}

void TsplashForm::showNow()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    repaint();
    // The event loop is not running yet during start-up, so pending window events are handled
    // here.
    QCoreApplication::processEvents();
}

void TsplashForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), picture_);
}

} // namespace pelm
