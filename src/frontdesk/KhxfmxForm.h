#pragma once

#include <QDialog>

class QLabel;
class QTableView;

namespace pelm {

class CurrencyEdit;

// "客户消费明细": every booked order, payment and extra goods line of one member card, over all the
// orders the card has had, with the two totals. Opened by the customer details' "消费记录".
class TkhxfmxForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhxfmxForm(QWidget* parent = nullptr);

    QLabel* Label1;                // "会员卡号：" + card
    QLabel* Label2;                // groom + " 和 " + bride
    QTableView* DBGrid1;           // 套系消费: ADOQ_hybhsyxx
    QTableView* DBGrid2;           // 交款明细: ADOQ_hybhjkxx
    QTableView* DBGrid3;           // 商品消费明细: ADOQ_hybhzjspxx
    CurrencyEdit* CurrencyEdit1;   // 交款合计
    CurrencyEdit* CurrencyEdit2;   // 商品消费合计

    // The headings, the three lists of the card read afresh, the totals; the caller shows it.
    void Prepare(const QString& card, const QString& groom, const QString& bride);

public slots:
    // Closes the three lists (every way the window closes).
    void FormClose();

    void done(int r) override;
};

TkhxfmxForm* khxfmxForm();

} // namespace pelm
