#pragma once

#include "SatisfactionSurvey.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pelm {

// The satisfaction survey ("满意度调查"): the couple grades the photographer, the photo assistant,
// the make-up artist, the counter clerk and the studio as a whole on the studio's five grades and
// may leave a comment. "保存" writes a row per graded group and the comment, thanks and closes.
//
// The pickup window opens it by its key once it has checked its order is loaded; the opener reads
// that order through LoadedOrderWindow (OpenFrom).
class TmyddcForm : public QDialog {
    Q_OBJECT
public:
    explicit TmyddcForm(QWidget* parent = nullptr);

    // The graded people, set by the opener ('' after creation).
    QString PhotographerName;
    QString AssistantName;
    QString MakeupArtistName;
    QString CounterClerkName;
    // The grades the k-th button of every group offers, as 满意度 holds them (what a save stores).
    QStringList GradeTexts;

    std::array<QGroupBox*, 5> GroupBoxes;        // GroupBox1 .. GroupBox5 (the overall impression)
    std::array<QRadioButton*, 25> RadioButtons;  // RadioButton1 .. RadioButton25, five per group
    QPlainTextEdit* Memo1;                       // 您的意见和建议
    QPushButton* BitBtn1;                        // 保存
    QPushButton* BitBtn2;                        // 关闭

    // The opener's preparation: the names, the group captions, the grades on every group's buttons
    // (buttons without a grade hidden), nothing chosen, no comment.
    void Prepare(const SurveyStaff& staff);
    // Prepared, then modally.
    static void OpenSurvey(const SurveyStaff& staff);
    // Its opener: the survey of the order the window it is opened from has loaded; an order without
    // shoot staff (or no order) is told SurveyText::NoShootStaff over that window instead.
    static void OpenFrom(QWidget* from);

    // The chosen grade of each group that has one, in group order.
    std::vector<SurveyGrade> Grades() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TmyddcForm* myddcForm();

} // namespace pelm
