/*
 * Books a payment against an order and builds its receipt. The two checks come first and write
 * nothing; each recording function then opens a transaction on mainADOC, reads the stored order,
 * adds a ledger row through postPayment, moves the order's totals and commits. The debt it returns
 * is the figure TopUpReceipt prints, so the receipt is built after the recording.
 */
#include "TopUps.h"

#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"
#include "YyreportForm.h"

namespace pelm {

namespace {

// Adds the ledger row but opens no transaction, relying on the caller's so that the row and the
// order's new totals are committed together. The salesperson is passed in, while 操作人员 is taken
// from CurrentOperator, so the two may differ.
void postPayment(const OrderContext& order, const QString& item, Money amount, const QDate& paidOn,
                 const QString& salesperson, const QString& performance)
{
    DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), order.MemberCardNo.trimmed()},
                                             {QStringLiteral("客户编号"), order.CustomerNo},
                                             {QStringLiteral("交款项目"), item},
                                             {QStringLiteral("金额"), amount},
                                             {QStringLiteral("交款时间"), paidOn},
                                             {QStringLiteral("门市人员"), salesperson},
                                             {QStringLiteral("业绩项目"), performance},
                                             {QStringLiteral("操作人员"), CurrentOperator}});
}

} // namespace

Check CheckPackageTopUp(Money amount)
{
    // Only zero is refused, so -50 passes just as 50 does. The string matches the object name of
    // the amount box in TtxbkForm, and the two must be changed together.
    if (amount.isZero())
        return Refusal{TopUpText::AmountZero, Icon::Error, QStringLiteral("CurrencyEdit2"), {}};
    return std::nullopt;
}

Check CheckGoodsTopUp(const QString& staff, Money amount)
{
    // Staff is tested first, so with both inputs missing the salesperson is the one asked for.
    if (staff.isEmpty())
        return Refusal{TopUpText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (amount.isZero())
        return Refusal{TopUpText::AmountZero, Icon::Error, QStringLiteral("CurrencyEdit1"), {}};
    return std::nullopt;
}

TopUpPosted RecordPackageTopUp(const OrderContext& order, Money amount, Money runningTotal, const QDate& paidOn,
                               const QString& salesperson)
{
    Transaction tx(DM().mainADOC);
    // Read inside the transaction, so the new totals build on the stored figures and not on those
    // shown in a window.
    const Record stored = RequireOrder(order.CustomerNo);
    postPayment(order, TopUpText::PackageItem, amount, paidOn, salesperson, OrderText::FirstPayment);
    const Money owed = stored.money(QStringLiteral("欠款")) - amount;
    // runningTotal replaces two columns outright, while 已收款 and 欠款 are shifted from their stored
    // values. With 1000 received, 800 owed, an amount of 300 and a running total of 500, the row
    // ends at 1300 received, 500 owed and 500 in both 拍照收款 and 套系补款.
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("拍照收款"), runningTotal},
                    {QStringLiteral("套系补款"), runningTotal},
                    {QStringLiteral("已收款"), stored.money(QStringLiteral("已收款")) + amount},
                    {QStringLiteral("欠款"), owed},
                    {QStringLiteral("拍照收款人"), salesperson}},
                   {{QStringLiteral("客户编号"), order.CustomerNo}});
    tx.commit();
    return {owed};
}

TopUpPosted RecordGoodsTopUp(const OrderContext& order, Money amount, const QDate& paidOn, const QString& salesperson)
{
    Transaction tx(DM().mainADOC);
    const Record stored = RequireOrder(order.CustomerNo);
    postPayment(order, TopUpText::GoodsItem, amount, paidOn, salesperson, OrderText::LaterPayment);
    // Subtracting covers corrections too: with 0 owed and an amount of -50 the debt becomes 50,
    // while 补款总额 and 已收款 each drop by 50. There is no floor at zero, so paying 200 on 150 owed
    // leaves -50.
    const Money owed = stored.money(QStringLiteral("欠款")) - amount;
    DM().updateOne(QStringLiteral("摄影流程"),
                   {{QStringLiteral("补款总额"), stored.money(QStringLiteral("补款总额")) + amount},
                    {QStringLiteral("已收款"), stored.money(QStringLiteral("已收款")) + amount},
                    {QStringLiteral("欠款"), owed}},
                   {{QStringLiteral("客户编号"), order.CustomerNo}});
    tx.commit();
    return {owed};
}

// The order is not read again here, so owedAfter has to be the figure the recording function
// returned.
Printout TopUpReceipt(const OrderContext& order, const QString& item, Money amount, Money owedAfter,
                      const QString& salesperson, const QDate& paidOn)
{
    ReceiptValues v;
    v.studioName = StudioName;
    v.phone = StudioPhone();
    v.paymentItem = item;
    v.bride = order.BrideName;
    v.groom = order.GroomName;
    v.card = order.MemberCardNo;
    v.customerNo = order.CustomerNo;
    v.package = order.PackageName;
    v.amount = amount;
    v.owed = owedAfter;
    v.staff = salesperson;
    v.paymentDate = dateText(paidOn);
    v.operatorName = CurrentOperator;
    return PaymentReceipt(v);
}

} // namespace pelm
