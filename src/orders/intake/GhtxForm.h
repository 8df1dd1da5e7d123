#pragma once

#include "Money.h"
#include "OrderContext.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// The package change ("更换套系"): moves an open order to another package while none of its package
// goods has been issued, with the price difference on the receivable and the owing, the package goods
// rebuilt from the new package, and optionally the difference paid at once ("更换套系补款", second-stage
// performance). Opened from the shoot window, which it updates once the change is stored.
class TghtxForm : public QDialog {
    Q_OBJECT
public:
    explicit TghtxForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;         // 套系名称
    CurrencyEdit* CurrencyEdit1;  // 套系价格 (editable: overrides the list price)
    QCheckBox* CheckBox1;         // 立即补套系款
    QLabel* Label3;               // "补款金额："
    CurrencyEdit* CurrencyEdit2;  // 补款金额
    QLabel* Label4;               // "推单人员："
    QComboBox* ComboBox2;         // 推单人员
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    Money OldPackagePrice;
    QString MemberCardNo;
    QString CustomerNo;
    QString GroomName;
    QString BrideName;
    int FreePhotoCount = 0;

    // The shoot window's preparation: both lists refilled with nothing chosen, price and payment 0, the
    // box cleared with its fields hidden, the order, its package price and photo count.
    void Prepare(const OrderContext& order, Money oldPrice, int photoCount);

public slots:
    void ComboBox1Change();
    void CurrencyEdit1Change();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void ShowPayment(bool shown, int buttonsTop, int height);
};

TghtxForm* ghtxForm();

} // namespace pelm
