#include "Startup.h"

#include "InstallSettings.h"
#include "LoginForm.h"
#include "PelmarDM.h"
#include "SplashForm.h"
#include "Ui.h"
#include "Windows.h"

#include <QProxyStyle>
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

void ReportEscapedError(const QString& message)
{
    if (TpelmarDMForm* dm = TpelmarDMForm::instance())
        dm->mainADOC.rollbackAll();
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    ui::error(parent, message);
}

QString OpenDatabase(TpelmarDMForm& dm, const QString& file, const QString& password)
{
    try {
        dm.mainADOC.close();
        dm.mainADOC.setDatabase(file, password);
        dm.mainADOC.open();
        return {};
    } catch (const DbError& e) {
        return e.message().isEmpty() ? QStringLiteral("无法打开数据库文件！") : e.message();
    }
}

int RunProgram(int& argc, char** argv)
{
    PelmApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane婚纱影楼管理系统"));
    app.setApplicationDisplayName(QString());  // window titles stay exactly as the windows set them
    app.setStyle(new ProgramStyle);
    app.setQuitOnLastWindowClosed(false);  // the program ends when the log-in window closes

    splashForm = new TsplashForm;
    splashForm->showNow();

    Installation() = ReadInstallSettings(IniFilePath());
    auto dm = std::make_unique<TpelmarDMForm>();
    const QString failure = OpenDatabase(*dm, DatabaseFilePath(ProgramFolder()), Installation().databasePassword);
    if (!failure.isEmpty()) {
        FreeSplash();  // it would cover the message
        ui::error(nullptr, failure);
        return 1;
    }

    CreateWindows();
    InputMethodName = Installation().inputMethodName;

    QObject::connect(LoginForm, &TLoginForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    LoginForm->show();
    LoginForm->raise();  // above the splash, which stays until the log-in
    LoginForm->activateWindow();
    const int rc = app.exec();

    DestroyWindows();
    dm.reset();
    return rc;
}

} // namespace pelm
