#pragma once

#include "OrderContext.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class DateEdit;

// The customer details ("客户详细资料") that follow a booking save: the couple's phones,
// addresses, employers, origin and dates. From it the in-store survey and the shooting requirements
// of the same order are taken. The order stands already; only "保存" closes the dialog. The survey
// belongs to the members and opens by its key, reading the order from this dialog.
class TkhxxzlForm : public QDialog, public LoadedOrderWindow {
    Q_OBJECT
public:
    explicit TkhxxzlForm(QWidget* parent = nullptr);

    QString MemberCardNo;
    QString CustomerNo;

    QLineEdit* Edit1;      // 男宾姓名 (read-only)
    QLineEdit* Edit2;      // 男宾 固定电话
    QLineEdit* Edit3;      // 男宾 移动电话
    QLineEdit* Edit4;      // 通信地址
    QLineEdit* Edit5;      // 工作单位
    QComboBox* ComboBox1;  // 客源地
    QLineEdit* Edit6;      // 女宾姓名 (read-only)
    QLineEdit* Edit7;      // 女宾 固定电话
    QLineEdit* Edit8;      // 女宾 移动电话
    DateEdit* DateEdit1;   // 结婚日期
    QLineEdit* Edit9;      // 女宾 通信地址
    QLineEdit* Edit10;     // 女宾 工作单位
    DateEdit* DateEdit2;   // 出生日期
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 客户调查
    QPushButton* BitBtn3;  // 拍摄需求

    // What the booking save does before showing it: the origins, the booking's names and wedding
    // date, and what the card's first order holds of the rest.
    void Prepare(const QString& card, const QString& customerNo, const QString& groom, const QString& bride,
                 const QDate& weddingOn);

    // LoadedOrderWindow: the order the survey is taken for.
    QString LoadedCustomerNo() const override { return CustomerNo; }
    QString LoadedCardText() const override { return MemberCardNo; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

TkhxxzlForm* khxxzlForm();

} // namespace pelm
