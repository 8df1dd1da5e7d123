#pragma once

#include <QDialog>
#include <QString>

class QTableView;
class QToolButton;

namespace pelm {

// "补打收款单": every payment of one photo order, each of which prints its receipt again; the window
// stays open, so that several receipts can be reprinted in a row.
class TbdzdForm : public QDialog {
    Q_OBJECT
public:
    explicit TbdzdForm(QWidget* parent = nullptr);

    QToolButton* SpeedButton1;  // 打印
    QToolButton* SpeedButton3;  // 退出
    QTableView* DBGrid1;        // ADOQ_bdzd

    // The pickup window's 补打收款单: the order's payments listed, then modally.
    static void OpenOn(const QString& customerNo, QWidget* from);

public slots:
    void SpeedButton1Click();
    void DBGrid1DblClick();
    void SpeedButton3Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TbdzdForm* bdzdForm();

} // namespace pelm
