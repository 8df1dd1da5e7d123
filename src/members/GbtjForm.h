#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// 贵宾条件: the VIP threshold and the yuan per point, one settings row.
class TgbtjForm : public QDialog {
    Q_OBJECT
public:
    explicit TgbtjForm(QWidget* parent = nullptr);

    // From the menu item "贵宾条件" once the navigation has checked its right: the stored values, modally.
    static void OpenFrom(QWidget* from);

    QLabel* Label3;               // the explanation panel
    CurrencyEdit* CurrencyEdit1;  // 消费金额
    CurrencyEdit* CurrencyEdit2;  // 消费积分
    QPushButton* BitBtn1;         // 保存

public slots:
    void BitBtn1Click();
};

TgbtjForm* gbtjForm();

} // namespace pelm
