#include "DbError.h"
#include "DatabaseSetup.h"
#include "PelmarDM.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane婚纱影楼管理系统"));
    pelm::TpelmarDMForm dm;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/pelm.zpd"));
    dm.mainADOC.setDatabase(path, pelm::defaultDatabasePassword());
    try {
        dm.mainADOC.open();
    } catch (const pelm::DbError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("提示信息"), e.message());
        return 1;
    }
    QLabel w(QStringLiteral("Quorvane婚纱影楼管理系统"));
    w.show();
    return app.exec();
}
