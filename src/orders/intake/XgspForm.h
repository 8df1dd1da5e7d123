#pragma once

#include "GoodsEntry.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// The goods to enter, as the caller's list shows them: code, name and list price.
struct GoodsItem {
    QString code;
    QString name;
    Money listPrice;
};

// What the caller does once the line is in its work table: its amounts on screen (the booking
// window its receivable, the shoot and selection windows receivable and owing, the rebate window
// its points, the single-item window its receivable). Runs before the dialog closes.
using GoodsEntered = std::function<void(const GoodsLine& line)>;

// The goods-entry dialog ("消费商品录入"): one goods line with its price, quantity and salesperson,
// for the caller named by GoodsEntryMode. On "确定" it checks the position's discount right against
// ListPrice, the mode's own conditions, appends the line to the mode's work table and calls the
// caller back; "取消" writes nothing.
//
// Callers prepare it and show it in one call:
//     TxgspForm::EnterGoods(GoodsEntryMode::SingleItem, {code, name, price}, [this](const GoodsLine& l) {
//         CurrencyEdit1->setValue(CurrencyEdit1->value() + l.amount());
//     });
// The rebate window passes its remaining points: EnterGoods(GoodsEntryMode::PointsRebate, item, onEntered, points).
class TxgspForm : public QDialog {
    Q_OBJECT
public:
    explicit TxgspForm(QWidget* parent = nullptr);

    int GoodsEntryMode = 0;
    Money ListPrice;             // the reference of the discount-right check
    double RemainingPoints = 0;  // mode 4: the member's remaining points
    GoodsEntered OnEntered;

    QLabel* Label6;               // goods number
    QLabel* Label7;               // goods name
    CurrencyEdit* CurrencyEdit1;  // 单价
    QLineEdit* Edit1;             // 数量, digits only
    QLabel* Label5;               // "服务人员："
    QComboBox* ComboBox1;         // 服务人员
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn2;         // 取消

    // The preparation every caller makes: the staff list refilled with nobody chosen, the item's
    // number and name, unit price and ListPrice := its list price, quantity "1", the mode and its
    // layout (mode 2 hides the salesperson).
    void Prepare(int mode, const GoodsItem& item, GoodsEntered onEntered = {}, double remainingPoints = 0);
    // Prepares the dialog and shows it modally; true when a line was written.
    static bool EnterGoods(int mode, const GoodsItem& item, GoodsEntered onEntered = {}, double remainingPoints = 0);

    // The line as the dialog holds it (an empty quantity counts 1).
    GoodsLine Line() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit1Exit();

private:
    void LayOut(int mode);
};

TxgspForm* xgspForm();

} // namespace pelm
