#pragma once

#include "SurveyListWindow.h"

namespace pelm {

// "客户调查分析": the stored in-store surveys of a span of days and a package, printed and exported as listed.
class TkhdcfxForm : public SurveyListWindow {
    Q_OBJECT
public:
    explicit TkhdcfxForm(QWidget* parent = nullptr);

    // The main window's command (its table checks the right): today's rows of all packages, modally.
    static void OpenFrom(QWidget* from);

protected:
    Printout ListPrintout(const std::vector<Record>& rows, const QString& periodLine) const override;
};

TkhdcfxForm* khdcfxForm();

} // namespace pelm
