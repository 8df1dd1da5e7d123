/*
 * Checks a package change and carries it out in one transaction: the order's amounts, its package
 * goods, the work table behind the grid and, if paid, a payment row. CheckPackageChange serves the
 * dialog first and is run again by ChangePackage before anything is written.
 */
#include "PackageChange.h"

#include "Clock.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Session.h"

namespace pelm {

namespace {

bool anyIssued(const QString& table, const QString& customerNo)
{
    // One row is enough to decide. A NULL in the issued column does not satisfy the comparison and
    // so counts as not issued. The table name goes into the text because SQL cannot bind it, while
    // the customer number is bound.
    return DM().firstOf(QStringLiteral("select 1 from [%1] where [客户编号]=:khbh and [出库]<>0 limit 1").arg(table),
                        {{QStringLiteral("khbh"), customerNo}})
        .has_value();
}

} // namespace

Check CheckPackageChange(const QString& customerNo, const PackageChangeEntry& e)
{
    if (anyIssued(QStringLiteral("摄影套系商品"), customerNo))
        return Refusal{PackageChangeText::PackageIssued, Icon::Exclamation, {}, {}};
    if (e.package.isEmpty())
        return Refusal{PackageChangeText::PackageEmpty, Icon::Error, QStringLiteral("ComboBox1"), {}};
    if (e.payNow && e.staff.isEmpty())
        return Refusal{PackageChangeText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    return std::nullopt;
}

PackageChanged ChangePackage(const OrderContext& order, Money oldPrice, const PackageChangeEntry& e)
{
    const QString& no = order.CustomerNo;
    const QString card = order.MemberCardNo.trimmed();
    const Money price = e.price;
    const Money difference = price - oldPrice;
    // A ticked box with amount 0 is treated as no payment, although the check still asks for
    // staff. A negative amount does count and records money going back.
    const bool pay = e.payNow && !e.payment.isZero();
    const Money a = pay ? e.payment : Money();
    const Params ofOrder{{QStringLiteral("客户编号"), no}};

    Transaction tx(DM().mainADOC);
    // Goods may have been issued since the dialog's own check, so the test is repeated here and
    // the exception leaves before the commit.
    if (Check refused = CheckPackageChange(no, e))
        throw UserError(refused->message);
    const Record stored = RequireOrder(no);
    // Starts from the stored debt, and oldPrice must be the price already contained in it. Owing
    // 1000, a change from 3000 to 3600 with 600 paid gives 1000 + 600 - 600 = 1000; without
    // payment it gives 1600.
    const Money owed = stored.money(QStringLiteral("欠款")) + difference - a;
    Params values{{QStringLiteral("套系名称"), e.package},
                  {QStringLiteral("套系价格"), price},
                  {QStringLiteral("套系张数"), e.photoCount},
                  {QStringLiteral("应收款"), stored.money(QStringLiteral("应收款")) + difference},
                  {QStringLiteral("欠款"), owed}};
    if (pay) {
        values.push_back({QStringLiteral("已收款"), stored.money(QStringLiteral("已收款")) + a});
        values.push_back({QStringLiteral("补款总额"), stored.money(QStringLiteral("补款总额")) + a});
    }
    DM().updateOne(QStringLiteral("摄影流程"), values, ofOrder);

    // The package goods are the new package's, as at a booking: free gifts added earlier go with the old one.
    const Params ofPackage{{QStringLiteral("套系名称"), e.package}};
    // The old rows must go before the copying, or the order would end up with the goods of both
    // packages.
    DM().remove(QStringLiteral("摄影套系商品"), ofOrder);
    DM().remove(QStringLiteral("临时销售套系商品"), {});
    DM().copyRows(QStringLiteral("套系商品"), QStringLiteral("摄影套系商品"),
                  {{QStringLiteral("会员编号"), card},
                   {QStringLiteral("客户编号"), no},
                   {QStringLiteral("制作完成"), false},
                   {QStringLiteral("完成日期"), QVariant()},
                   {QStringLiteral("负责人"), QString()},
                   {QStringLiteral("取件日期"), QVariant()},
                   {QStringLiteral("取件"), false},
                   {QStringLiteral("出库"), false}},
                  ofPackage);
    // Refills the work table from the same package rows, so that the grid matches the goods just
    // stored for the order.
    DM().copyRows(QStringLiteral("套系商品"), QStringLiteral("临时销售套系商品"),
                  {{QStringLiteral("当前时间"), now()}, {QStringLiteral("出库"), false}}, ofPackage);

    if (pay)
        DM().insert(QStringLiteral("交款明细"), {{QStringLiteral("会员编号"), card},
                                                 {QStringLiteral("客户编号"), no},
                                                 {QStringLiteral("交款项目"), PackageChangeText::PaymentItem},
                                                 {QStringLiteral("金额"), a},
                                                 {QStringLiteral("交款时间"), today()},
                                                 {QStringLiteral("门市人员"), e.staff},
                                                 {QStringLiteral("业绩项目"), OrderText::LaterPayment},
                                                 {QStringLiteral("操作人员"), CurrentOperator}});
    tx.commit();
    // Returns the new debt with the paid flag, so the caller can print it on the receipt without
    // reading the order again.
    return {pay, owed};
}

} // namespace pelm
