#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pelm {

struct CustomerDetails;

// "客户详细资料": the couple of the order loaded in the shoot or selection window, read only, and
// the way into everything their member card has consumed ("消费记录").
class TxfljForm : public QDialog {
    Q_OBJECT
public:
    explicit TxfljForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;  // 男宾资料: Edit1-Edit6
    QGroupBox* GroupBox2;  // 女宾资料: Edit7-Edit12
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QLineEdit *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    QPushButton* BitBtn1;  // 消费记录
    QPushButton* BitBtn2;  // 关闭

    // The card whose consumption "消费记录" shows; set by the opener with the fields.
    QString MemberCardNo;

    // The shoot and selection windows' "消费累积", by key over themselves: the details of their order
    // (see OpenOrderOfTypedCard / OrderOfCustomerNo), then modally; no such order: nothing opens.
    static void OpenFrom(QWidget* from);
    void Fill(const CustomerDetails& details);

public slots:
    void BitBtn1Click();
    void BitBtn2Click() { reject(); }

private:
    QLineEdit* field(int n) const;  // Edit1 .. Edit12
};

TxfljForm* xfljForm();

} // namespace pelm
