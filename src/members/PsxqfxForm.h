#pragma once

#include "SurveyListWindow.h"

namespace pelm {

// "客户拍摄需求分析": the customers' shooting requirements of a span of days and a package, printed and exported as listed.
class TpsxqfxForm : public SurveyListWindow {
    Q_OBJECT
public:
    explicit TpsxqfxForm(QWidget* parent = nullptr);

    // The main window's command (its table checks the right): today's rows of all packages, modally.
    static void OpenFrom(QWidget* from);

protected:
    Printout ListPrintout(const std::vector<Record>& rows, const QString& periodLine) const override;
};

TpsxqfxForm* psxqfxForm();

} // namespace pelm
