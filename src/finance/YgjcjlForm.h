#pragma once

#include "StaffEvents.h"

#include <QDialog>

class QComboBox;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace pelm {

class DateEdit;
class StaffEventEditor;

// "员工奖罚记录": the rewards and the penalties of the staff, each listed by period and person on a
// page of its own, added and changed through their editors, deleted, printed and exported.
class TygjcjlForm : public QDialog {
    Q_OBJECT
public:
    explicit TygjcjlForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // Rewards page "员工奖励"
    QComboBox* ComboBox1;       // 员工姓名: "所有员工" and the staff
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn1;       // 查询
    QToolButton* SpeedButton4;  // 增加登记
    QToolButton* SpeedButton5;  // 修改
    QToolButton* SpeedButton6;  // 删除
    QToolButton* SpeedButton1;  // 打印
    QToolButton* SpeedButton2;  // 导出
    QToolButton* SpeedButton3;  // 退出
    QTableView* DBGrid1;        // ADODS_ygjl
    // Penalties page "员工处罚"
    QComboBox* ComboBox2;
    DateEdit* DateEdit3;
    DateEdit* DateEdit4;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QTableView* DBGrid2;        // ADODS_ygcf

    // The openers' preparation: both name lists on "所有员工", both periods from the first of the
    // month to today, both lists opened and filtered to them, the rewards page shown.
    void Prepare();
    void Open();

public slots:
    void BitBtn1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Page {
        StaffEventKind kind;
        QComboBox* names;
        DateEdit* first;
        DateEdit* last;
        QTableView* grid;
        QString firstName;  // objectNames, for refusals
        QString lastName;
    };
    Page page(StaffEventKind kind) const;
    QWidget* buildPage(StaffEventKind kind);
    StaffEventEditor* editor(StaffEventKind kind) const;
    void layOut(const Page& p);
    void query(StaffEventKind kind);
    void add(StaffEventKind kind);
    void change(StaffEventKind kind);
    void remove(StaffEventKind kind);
    void print(StaffEventKind kind);
    void exportList(StaffEventKind kind);
};

TygjcjlForm* ygjcjlForm();

} // namespace pelm
