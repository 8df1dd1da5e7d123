#include "Startup.h"

#include "DatabaseLock.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "InstallSettings.h"
#include "LoginForm.h"
#include "PelmarDM.h"
#include "QtChinese.h"
#include "Skin.h"
#include "SplashForm.h"
#include "Ui.h"
#include "Windows.h"

#include <QProxyStyle>
#include <QScreen>
#include <memory>

namespace pelm {

namespace {

// Passwords show as "*", as the studio's staff know them.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

PelmApplication::PelmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool PelmApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunReportingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString OpenDatabase(TpelmarDMForm& dm, const QString& file, const QString& password)
{
    const std::optional<QString> failure = CatchError([&] {
        dm.mainADOC.close();
        dm.mainADOC.setDatabase(file, password);
        dm.mainADOC.open();
    });
    if (!failure)
        return {};
    dm.mainADOC.close();
    return failure->isEmpty() ? QStringLiteral("无法打开数据库文件！") : *failure;
}

bool StartUp(TpelmarDMForm& dm, const QString& databaseFile, const QString& password)
{
    QString failure = OpenDatabase(dm, databaseFile, password);
    if (failure.isEmpty()) {
        // The windows' own creation reads the file (the log-in list, the hint): a damaged page shows here.
        if (std::optional<QString> error = CatchError([] { CreateWindows(); }))
            failure = error->isEmpty() ? QStringLiteral("无法打开数据库文件！") : *error;
    }
    if (failure.isEmpty())
        return true;
    FreeSplash();  // it would cover the message
    DestroyWindows();
    ReportError(failure);
    dm.mainADOC.close();
    return false;
}

void ShowLogInWindow()
{
    TLoginForm* login = LoginForm();
    login->adjustSize();
    if (TsplashForm* splash = splashForm(); splash && splash->isVisible()) {
        // The splash stays up until the log-in: the log-in window goes below it (or above it), never under it.
        const QRect s = splash->frameGeometry();
        const QScreen* screen = splash->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(s.center() - QPoint(400, 300), QSize(800, 600));
        const int titleBar = login->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, login);
        const int height = login->height() + titleBar;
        const int gap = 8;
        const int x = qBound(area.left(), s.center().x() - login->width() / 2,
                             qMax(area.left(), area.right() - login->width()));
        if (s.bottom() + gap + height <= area.bottom())
            login->move(x, s.bottom() + gap);
        else if (s.top() - gap - height >= area.top())
            login->move(x, s.top() - gap - height);
        else
            splash->hide();  // no room beside it: the fields come first
    }
    login->show();
    login->raise();
    login->activateWindow();
}

int RunProgram(int& argc, char** argv)
{
    PelmApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane婚纱影楼管理系统"));
    app.setApplicationDisplayName(QString());  // window titles stay exactly as the windows set them
    app.setStyle(new ProgramStyle);
    app.setStyleSheet(ProgramStyleSheet());
    LoadQtChineseTranslation();
    ShowTheStartOfGivenTexts();
    app.setQuitOnLastWindowClosed(false);  // the program ends when the log-in window closes

    DatabaseLock databaseLock;  // held until the program ends
    if (!HoldDatabaseFile(databaseLock, DatabaseFilePath(ProgramFolder())))
        return 1;
    ShowSplash();
    RegisterAllWindows();
    Installation() = ReadInstallSettings(IniFilePath());
    auto dm = std::make_unique<TpelmarDMForm>();
    if (!StartUp(*dm, DatabaseFilePath(ProgramFolder()), Installation().databasePassword))
        return 1;
    InputMethodName = Installation().inputMethodName;
    ApplyInputMethod(InputMethodName);  // also with no name

    QObject::connect(LoginForm(), &TLoginForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    ShowLogInWindow();
    const int rc = app.exec();

    DestroyWindows();
    FreeSplash();
    dm.reset();
    return rc;
}

} // namespace pelm
