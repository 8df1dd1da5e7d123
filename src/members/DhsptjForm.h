#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class DateEdit;

// 返利商品统计: the goods members redeemed, for a span of days, narrowed to a card and a goods
// name, printed and exported as listed. Opened from the points window, whose right covers it.
class TdhsptjForm : public QDialog {
    Q_OBJECT
public:
    explicit TdhsptjForm(QWidget* parent = nullptr);

    // The log reloaded and narrowed to the current month up to today, the texts emptied, modally.
    static void OpenFrom(QWidget* from);
    void Reset();

    QToolButton* SpeedButton1;  // 打印
    QToolButton* SpeedButton2;  // 导出
    QToolButton* SpeedButton3;  // 退出
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QLineEdit* Edit1;      // 会员卡号
    QLineEdit* Edit2;      // 返利商品
    QPushButton* BitBtn1;  // 查询
    QTableView* DBGrid1;   // ADODS_dhspjl

public slots:
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormClose();

protected:
    void done(int r) override;
};

TdhsptjForm* dhsptjForm();

} // namespace pelm
