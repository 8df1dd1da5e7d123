#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace pelm {

// 满意度设置: the score of each satisfaction grade; the grades themselves stay as delivered.
class TmydszForm : public QDialog {
    Q_OBJECT
public:
    explicit TmydszForm(QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QLineEdit* Edit1;      // 客户评定, read-only
    QLineEdit* Edit2;      // 对应分数
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭

    // From the menu "满意度设置" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);
    // The grades, the first one in the fields.
    void Reset();

public slots:
    void DBGrid1CellClick();
    void Edit2Exit();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    void done(int r) override;

private:
    void showCurrent();
};

TmydszForm* mydszForm();

} // namespace pelm
