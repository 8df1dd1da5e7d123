#pragma once

#include <QDialog>

class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class DataSet;
class DateEdit;

// The detail lists behind the period report's income and expense summaries: the payment rows
// (DetailMode 1), the cash expenses (2) or the fixed and operating expenses (3) of a date window.
class TcwzcmxForm : public QDialog {
    Q_OBJECT
public:
    explicit TcwzcmxForm(QWidget* parent = nullptr);

    QToolButton* SpeedButton1;  // 打印
    QToolButton* SpeedButton2;  // 导出
    QToolButton* SpeedButton3;  // 退出
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn1;       // 查询
    QTableView* DBGrid1;

    // 0 until an opener sets 1, 2 or 3.
    int DetailMode = 0;

    // The opener (the period report's menu): the mode's list over the window, both texts as the
    // period report's date edits hold them, then shown modally.
    void Prepare(int mode, const QString& firstText, const QString& lastText);
    void Open(int mode, const QString& firstText, const QString& lastText);

public slots:
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    DataSet* modeQuery() const;
    void runQuery(const QString& firstText, const QString& lastText);
};

TcwzcmxForm* cwzcmxForm();

} // namespace pelm
