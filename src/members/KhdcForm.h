#pragma once

#include "InStoreSurvey.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace pelm {

// The in-store survey ("客户调查"): 28 tick boxes in four groups, labelled from the survey item
// tables; "保存" stores the answers (with the order's head when CustomerNo names one) and counts
// every ticked caption.
class TkhdcForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhdcForm(QWidget* parent = nullptr);

    QString CustomerNo;  // the order the survey belongs to; '' from the main window
    // Each box's caption as the item table holds it (a box shows it with any '&' as it stands).
    std::array<QString, Survey::kBoxes> Captions;

    std::array<QGroupBox*, 4> GroupBoxes;                // GroupBox1 to GroupBox4
    std::array<QCheckBox*, Survey::kBoxes> CheckBoxes;   // CheckBox1 to CheckBox28 (CheckBoxes[n - 1])
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消

    // Its opener: from the customer details after a booking, a survey of that order; from the
    // main window's "客户调查" (its table checks the right) or any other place, of nobody's order.
    static void OpenFrom(QWidget* from);
    // Every opener's preparation: captions from the item tables, every box unticked, the order.
    void Prepare(const QString& customerNo);

    // The captions of the ticked boxes, per group, in box order.
    SurveyAnswers Answers() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TkhdcForm* khdcForm();

} // namespace pelm
