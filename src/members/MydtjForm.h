#pragma once

#include "SatisfactionStatistics.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DateEdit;

// 满意度统计: the satisfaction grades of a span of days as scores. The first page totals one role's
// grades per person (满意度统计); the second ranks every person (个人评比) and department (部门评比)
// over all roles and gives the studio one score.
class TmydtjForm : public QDialog {
    Q_OBJECT
public:
    explicit TmydtjForm(QWidget* parent = nullptr);

    // The outlook item and the hub's button (their table checks the right): the three result tables
    // emptied, the grids on them, the current month up to today, 门市 chosen, the first pages, modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

    QTabWidget* PageControl1;
    // Page 满意度统计.
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn1;  // 开始统计
    QPushButton* BitBtn2;  // 关闭
    QRadioButton* RadioButton1;  // 门市
    QRadioButton* RadioButton2;  // 摄影师
    QRadioButton* RadioButton3;  // 摄影助理
    QRadioButton* RadioButton4;  // 化妆师
    QRadioButton* RadioButton5;  // 整体满意度
    QTableView* DBGrid1;   // ADODS_mydtj
    // Page 个人评比、部门评比、综合评比.
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QPushButton* BitBtn3;  // 开始评比
    QPushButton* BitBtn4;  // 关闭
    QTabWidget* PageControl2;  // 个人评比
    QTabWidget* PageControl3;  // 部门评比
    QTabWidget* PageControl4;  // 综合评比分数
    QTableView* DBGrid2;   // ADODS_grpb
    QTableView* DBGrid3;   // ADODS_bmpb
    QLineEdit* Edit1;      // the studio's score

    // The role the radio buttons choose (the last one when none of the first four is).
    SatisfactionRole ChosenRole() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormClose();

protected:
    void done(int r) override;

private:
    void showStatistics(SatisfactionRole role);
    void showRanking();
};

TmydtjForm* mydtjForm();

} // namespace pelm
