#pragma once

#include <QDialog>

class QPushButton;
class QTableView;

namespace pelm {

// "逾期未取件客户": the photo orders whose agreed pickup date has passed with their goods not yet
// collected, read when the window opens, and their printout.
class TwqjkhForm : public QDialog {
    Q_OBJECT
public:
    explicit TwqjkhForm(QWidget* parent = nullptr);

    QPushButton* SpeedButton1;  // 打印
    QPushButton* SpeedButton2;  // 关闭
    QTableView* DBGrid1;        // ADOQ_yqwqkh

    // The main window's 愈期未取客户 (its table checks the right): the list read for today, then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    // Closes the list (every way the window closes).
    void FormClose();

    void done(int r) override;
};

TwqjkhForm* wqjkhForm();

} // namespace pelm
