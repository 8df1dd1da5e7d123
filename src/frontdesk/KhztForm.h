#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace pelm {

enum class StatusSearch;

// "客户状态": every booked order with its four step flags and what it still owes, loaded once per
// opening and narrowed by a typed text in one of four columns. It writes nothing.
class TkhztForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhztForm(QWidget* parent = nullptr);

    QLabel* Label1;              // the two lines on how each step is known to be finished
    QRadioButton* RadioButton1;  // 按男宾姓名
    QRadioButton* RadioButton2;  // 按女宾姓名
    QRadioButton* RadioButton3;  // 按会员卡号
    QRadioButton* RadioButton4;  // 按套系名称
    QLineEdit* Edit1;            // the search text
    QPushButton* BitBtn1;        // 查询
    QTableView* DBGrid1;         // ADODS_khzt

    // The main window's "客户状态" and "客户状态查询": the list read afresh, unfiltered, "按男宾姓名"
    // chosen, the search field empty, then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

    StatusSearch ChosenSearch() const;

public slots:
    void BitBtn1Click();
    // Switches the search off and closes the list (every way the window closes).
    void FormClose();

    void done(int r) override;
};

TkhztForm* khztForm();

} // namespace pelm
