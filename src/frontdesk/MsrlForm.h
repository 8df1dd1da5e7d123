#pragma once

#include <QDialog>

class QDate;
class QLabel;
class QPushButton;
class QTableView;

namespace pelm {

class SpinEdit;
enum class WorkflowStep;

// "门市日历": the counter's month planner. "查询" lists every day of the month in the spins with its
// open shoots, selections and pickups, its make-ups not paid in full and its dress try-ons; a click
// on a day lists those orders on the right; a double click on a listed row opens it in the window of
// its business (shoot, selection, pickup, make-up, dress rental), behind that window's right.
class TmsrlForm : public QDialog {
    Q_OBJECT
public:
    explicit TmsrlForm(QWidget* parent = nullptr);

    SpinEdit* RxSpinEdit1;  // year
    SpinEdit* RxSpinEdit2;  // month, 1..12
    QPushButton* BitBtn1;   // 查询
    QLabel* Label1;         // the hint
    QTableView* DBGrid1;    // the month, over ADODS_msrl
    QLabel* Panel4;         // 您选择的日期是：...
    QTableView* DBGrid2;    // 拍照客户 of the day, ADOQ_msrlpzkh
    QTableView* DBGrid3;    // 选片客户, ADOQ_msrlxpkh
    QTableView* DBGrid4;    // 取件客户, ADOQ_msrlqjkh
    QTableView* DBGrid5;    // 新娘妆, ADOQ_msrlxnz
    QTableView* DBGrid6;    // 试穿婚纱, ADOQ_msrlhszs

    // Every opener (the outlook's 日历 and the hub's 门市工作日历, whose rights the navigation table
    // checks, and today's lists' 进入, unchecked): an empty calendar on the current month, shown modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

public slots:
    void BitBtn1Click();
    void DBGrid1CellClick();
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void DBGrid4DblClick();
    void DBGrid5DblClick();
    void DBGrid6DblClick();
    // Closes the calendar and the five lists (every way the window closes).
    void FormClose();

    void done(int r) override;

private:
    void openDayLists(const QDate& day);
    void openPhotoRow(int list, WorkflowStep step);
    QTableView* listGrid(int list) const;
};

TmsrlForm* msrlForm();

} // namespace pelm
