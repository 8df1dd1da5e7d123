#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

// 客户拍摄需求设置: the shooting-requirement questions on the first page, the answers of a chosen
// question on the second.
class TpsxqszForm : public QDialog {
    Q_OBJECT
public:
    explicit TpsxqszForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QTableView* DBGrid1;   // questions
    QLineEdit* Edit1;      // new question
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 删除
    QComboBox* ComboBox1;  // the question to add answers to
    QTableView* DBGrid2;   // its answers
    QLineEdit* Edit2;      // new answer
    QPushButton* BitBtn4;  // 添加
    QPushButton* BitBtn5;  // 删除

    // From the menu "客户拍摄需求设置" once the navigation has checked its right: Reset, then modally.
    static void OpenFrom(QWidget* from);
    // The questions, an empty answers grid, both fields empty, the questions page shown.
    void Reset();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void PageControl1Change(int page);
    void ComboBox1Change();
    void BitBtn4Click();
    void BitBtn5Click();
    void FormClose();

    void done(int r) override;

private:
    void openAnswers(const QString& question);
};

TpsxqszForm* psxqszForm();

} // namespace pelm
