#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;
class DateEdit;
enum class WorkflowStep;

// "客户查询": every photo order, found in five ways, one tab each: by a name, number, phone or card;
// by workflow step and date; by package and booking date; the orders that owe; all of them. The
// opener loads the two lists once (tabs 1, 2, 3 and 5 share the rows of every order, tab 4 shows the
// owing orders) and shows five empty grids; each tab's search is a filter over the loaded rows. From a
// row the pop-up menu opens the shoot, selection, post-production or pickup window on the card's open
// order, and a double click the order review on the row's own order. The window writes nothing.
class TkhcxForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhcxForm(QWidget* parent = nullptr);

    // The main window's "客户查询" (page 0) and the hub's 欠款客户 (page 3): the package list refilled,
    // the search fields reset, both lists loaded with every grid empty, that page, modally.
    static void OpenFrom(QWidget* from, int startPage = 0);
    void Prepare(int startPage = 0);

    // The data set of a tab (0 .. 4).
    static DataSet& List(int tab);
    QTableView* grid(int tab) const;

    QTabWidget* PageControl1;
    QTableView *DBGrid1, *DBGrid2, *DBGrid3, *DBGrid4, *DBGrid5;
    QMenu* PopupMenu1;
    QAction* N1;  // 进入“拍照”流程
    QAction* N2;  // 进入“选片”流程
    QAction* N3;  // 进入“后期”流程
    QAction* N4;  // 进入“取件”流程

    // 按编号、姓名查询
    QRadioButton* RadioButton1;   // 按男宾姓名
    QRadioButton* RadioButton2;   // 按女宾姓名
    QRadioButton* RadioButton14;  // 按会员卡号
    QRadioButton* RadioButton3;   // 按手工编号
    QRadioButton* RadioButton4;   // 按客户编号
    QRadioButton* RadioButton5;   // 按男宾手机
    QRadioButton* RadioButton6;   // 按女宾手机
    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;  // 查询, 打印, 导出Excel
    // 按流程查询
    QLabel* Label1;
    QRadioButton* RadioButton7;   // 已预约客户
    QRadioButton* RadioButton8;   // 已拍照客户
    QRadioButton* RadioButton9;   // 已选片客户
    QRadioButton* RadioButton10;  // 已取件客户
    QRadioButton* RadioButton11;  // 未拍照客户
    QRadioButton* RadioButton12;  // 未选片客户
    QRadioButton* RadioButton13;  // 未取件客户
    DateEdit *DateEdit1, *DateEdit2;
    QPushButton *BitBtn4, *BitBtn5, *BitBtn6;
    // 按套系查询
    DateEdit *DateEdit3, *DateEdit4;
    QComboBox* ComboBox1;  // "所有套系", then every package
    QPushButton *BitBtn7, *BitBtn8, *BitBtn9;
    // 欠款客户
    QLabel* Label2;
    DateEdit *DateEdit5, *DateEdit6;
    QPushButton *BitBtn10, *BitBtn11, *BitBtn12;
    // 显示全部客户
    QPushButton *BitBtn13, *BitBtn14, *BitBtn15;

public slots:
    void BitBtn1Click();   // tab 1: the typed text in the chosen column
    void BitBtn2Click() { Print(0); }
    void BitBtn3Click() { Export(0); }
    void BitBtn4Click();   // tab 2: by step
    void BitBtn5Click() { Print(1); }
    void BitBtn6Click() { Export(1); }
    void BitBtn7Click();   // tab 3: by package
    void BitBtn8Click() { Print(2); }
    void BitBtn9Click() { Export(2); }
    void BitBtn10Click();  // tab 4: owing, by booking date
    void BitBtn11Click() { Print(3); }
    void BitBtn12Click() { Export(3); }
    void BitBtn13Click();  // tab 5: every order
    void BitBtn14Click() { Print(4); }
    void BitBtn15Click() { Export(4); }
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void DBGrid1DblClick() { OpenReview(0); }
    void DBGrid2DblClick() { OpenReview(1); }
    void DBGrid3DblClick() { OpenReview(2); }
    void DBGrid4DblClick() { OpenReview(3); }
    void DBGrid5DblClick() { OpenReview(4); }
    // Every way the window closes: the five filters removed, the lists closed.
    void FormClose();

    void done(int r) override;

private:
    void Print(int tab);
    void Export(int tab);
    void OpenInStep(WorkflowStep step);
    void OpenReview(int tab);
    // The order shown on the tab's current row, when the tab shows one.
    bool hasCurrentRow(int tab) const;
};

TkhcxForm* khcxForm();

} // namespace pelm
