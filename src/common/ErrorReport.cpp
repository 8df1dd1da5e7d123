/*
 * Ends open transactions before the message appears, so none stays open behind it; without a data
 * module, only the message is shown.
 */
#include "ErrorReport.h"

#include "PelmarDM.h"
#include "Ui.h"

#include <QApplication>
#include <QWidget>

namespace pelm {

void ReportError(const QString& message)
{
    if (TpelmarDMForm* dm = TpelmarDMForm::instance())
        dm->mainADOC.rollbackAll();
    QWidget* parent = QApplication::activeModalWidget();
    // With no modal dialog up, the active window becomes the parent.
    if (!parent)
        parent = QApplication::activeWindow();
    ui::error(parent, message);
}

} // namespace pelm
