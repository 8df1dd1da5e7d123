/*
 * Checks a new booking and writes it across the order, production-step, ledger, goods and member
 * tables. The goods do not travel in the booking struct: amounts and copied lines both come from
 * the shared work tables, which must still hold this booking's goods when it is saved. A card is
 * tested when the booking is opened and again with the full set of checks, which hand back the
 * first refusal found. The save takes a number, computes the amounts once, then does every insert
 * inside one transaction and returns the number, the amounts and whether the card was promoted.
 */
#include "BookingSave.h"

#include "BookingNumbers.h"
#include "Clock.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Values.h"

namespace pelm {

namespace {

// The message is decoded as UTF-8 because it holds Chinese text; the focus is a plain ASCII
// control name, for which Latin-1 is enough.
Refusal refusal(const char* message, Icon icon, const char* focus)
{
    return Refusal{QString::fromUtf8(message), icon, QString::fromLatin1(focus), {}};
}

// 套系张数 as a count: digits only ('' is 0); nullopt when it is no whole number.
std::optional<int> photoCountOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // toInt returns 0 on failure, so the flag is what separates a real 0 from bad text. " 36 "
    // gives 36, while "12.5", "-3" and a number too large for an int all give nullopt.
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

// Each name is used twice by SaveBooking: as a column of 客户状态 and, with 时间 appended, as the column
// of that step's time. A changed or added name therefore needs both columns in the table.
const QStringList kSteps{QStringLiteral("导入片"), QStringLiteral("粗选"), QStringLiteral("调色"), QStringLiteral("核对"),
                         QStringLiteral("选片"),   QStringLiteral("美工"), QStringLiteral("装裱"), QStringLiteral("验收")};

} // namespace

bool HasOpenOrder(const QString& card)
{
    return DM().ADOQ_hybhwqjxx.exists({{QStringLiteral("hybh"), card}});
}

Check CheckCardForBooking(const QString& card)
{
    // Tested before the query, so an empty card gets its own message instead of being looked up.
    if (card.isEmpty())
        return Refusal{BookingText::CardEmpty, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    if (HasOpenOrder(card))
        return Refusal{BookingText::OpenOrder, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    return std::nullopt;
}

BookingAmounts BookingAmountsFor(const Booking& b)
{
    // The goods totals are read from the work tables at the moment of the call, so a result
    // obtained earlier goes stale once a goods line changes.
    return BookingAmountsOf(b.packagePrice, b.discount, GoodsLinesTotal(DM().ADODS_tmpthsp.all()),
                            GoodsLinesTotal(DM().ADODS_tmpzjsp.all()), b.deposit);
}

Check CheckBooking(const Booking& b, double discountRight)
{
    // The order of the tests decides which message the user sees and which control gets the focus
    // when several fields are wrong.
    if (b.card.isEmpty())
        return refusal("会员卡号不能为空！", Icon::Error, "Edit1");
    if (b.groom.isEmpty())
        return refusal("男宾姓名不能为空！", Icon::Error, "Edit4");
    if (b.bride.isEmpty())
        return refusal("女宾姓名不能为空！", Icon::Error, "Edit5");
    if (b.package.isEmpty())
        return refusal("套系名称不能为空！", Icon::Error, "ComboBox1");
    if (!b.bookedOn.isValid())
        return refusal("预约时间不能为空！", Icon::Error, "DateEdit1");
    if (b.department.isEmpty())
        return refusal("定单部门不能为空！", Icon::Error, "ComboBox2");
    if (b.staff.isEmpty())
        return refusal("定单人员不能为空！", Icon::Error, "ComboBox3");
    // Stands before the lookup, so a card naming itself gets this message even when it is not a
    // member and the lookup would fail as well.
    if (!b.referrer.isEmpty() && b.referrer == b.card)
        return refusal("推荐人不能为自身！", Icon::Error, "Edit7");
    if (!b.referrer.isEmpty() && !DM().ADOQ_gbkhxx.exists({{QStringLiteral("hykh"), b.referrer}}))
        return refusal("推荐人卡号不存在！", Icon::Error, "Edit7");
    // Asked again although the card passed when the booking was opened, because an order may have
    // been stored for it since then.
    if (HasOpenOrder(b.card))
        return Refusal{BookingText::OpenOrder, Icon::Exclamation, QStringLiteral("Edit1"), {}};
    // The right is tested on the price left after the discount against the full price: a package
    // of 5000 with 800 off passes 4200 and 5000. A package price of zero skips the test, as does
    // the super user.
    if (b.operatorName != kSuperUser && !b.packagePrice.isZero()
        && !WithinDiscountRight(b.packagePrice - b.discount, b.packagePrice, discountRight))
        return Refusal{DiscountRightExceeded(discountRight), Icon::Exclamation, QStringLiteral("CurrencyEdit2"), {}};
    if (!photoCountOf(b.photoCount))
        return refusal("套系张数必须是整数！", Icon::Error, "Edit6");
    return std::nullopt;
}

BookingSaved SaveBooking(const Booking& b)
{
    const std::optional<int> photos = photoCountOf(b.photoCount);
    // Parsed again here because the value is dereferenced in the insert below. Throwing before the
    // transaction starts means that nothing has been written.
    if (!photos)
        throw UserError(QStringLiteral("套系张数必须是整数！"));

    BookingSaved saved;
    Transaction tx(DM().mainADOC);
    // Taken inside the write, so that no other writer of the file can take the same number meanwhile.
    saved.customerNo = NextBookingNumber();
    // Computed once, so the order row, the VIP test and the returned result all use the same
    // figures.
    saved.amounts = BookingAmountsFor(b);
    const QString& no = saved.customerNo;
    // Null marks dates that are not known yet; text columns get an empty string instead.
    const QVariant none;  // Null
    const QString empty;

    // A new order starts with only the 预约 stage set and the later stages false, their payments
    // zero and their dates Null. The booked and not picked up state is what makes it the card's
    // open order.
    DM().insert(QStringLiteral("摄影流程"), {
        {QStringLiteral("客户编号"), no},
        {QStringLiteral("手工编号"), b.manualNo},
        {QStringLiteral("会员编号"), b.card},
        {QStringLiteral("女宾姓名"), b.bride},
        {QStringLiteral("男宾姓名"), b.groom},
        {QStringLiteral("套系名称"), b.package},
        {QStringLiteral("套系价格"), b.packagePrice},
        {QStringLiteral("结婚日期"), dateValue(b.weddingOn)},
        {QStringLiteral("女宾固定电话"), empty},
        {QStringLiteral("女宾手机"), empty},
        {QStringLiteral("男宾电话"), empty},
        {QStringLiteral("男宾手机"), empty},
        {QStringLiteral("通信地址"), empty},
        {QStringLiteral("工作单位"), empty},
        {QStringLiteral("预约时间"), dateValue(b.bookedOn)},
        {QStringLiteral("拍照时间"), dateValue(b.shootOn)},
        {QStringLiteral("选片时间"), none},
        {QStringLiteral("取件时间"), none},
        {QStringLiteral("选片张数"), 0},
        {QStringLiteral("预约收款"), b.deposit},
        {QStringLiteral("拍照收款"), 0},
        {QStringLiteral("选片收款"), 0},
        {QStringLiteral("取件收款"), 0},
        {QStringLiteral("制单人"), b.staff},
        {QStringLiteral("二次制单"), empty},
        {QStringLiteral("预约"), true},
        {QStringLiteral("拍照"), false},
        {QStringLiteral("选片"), false},
        {QStringLiteral("取件"), false},
        {QStringLiteral("拍照收款人"), empty},
        {QStringLiteral("选片收款人"), empty},
        {QStringLiteral("应收款"), saved.amounts.receivable},
        {QStringLiteral("已收款"), saved.amounts.received},
        {QStringLiteral("欠款"), saved.amounts.owed},
        {QStringLiteral("套系张数"), *photos},
        {QStringLiteral("拍照张数"), 0},
        {QStringLiteral("定单部门"), b.department},
        {QStringLiteral("套系打折"), b.discount},
        {QStringLiteral("套系补款"), 0},
        {QStringLiteral("补款总额"), 0},
        {QStringLiteral("推荐人员"), b.referrer},
        {QStringLiteral("备注信息"), b.remarks},
        {QStringLiteral("客源地"), empty},
        {QStringLiteral("女宾通信地址"), empty},
        {QStringLiteral("女宾工作单位"), empty},
        {QStringLiteral("出生日期"), none},
        {QStringLiteral("赠送张数"), 0},
        {QStringLiteral("审核意见"), empty},
        {QStringLiteral("审核人"), empty},
        {QStringLiteral("操作人员"), b.operatorName},
    });

    // Builds a single row for the whole order: the two keys plus a name and a time column for each
    // of the eight steps, 18 columns in all, with no step done yet.
    Params steps{{QStringLiteral("会员编号"), b.card}, {QStringLiteral("客户编号"), no}};
    for (const QString& step : kSteps) {
        steps.push_back({step, empty});
        steps.push_back({step + QStringLiteral("时间"), none});
    }
    DM().insert(QStringLiteral("客户状态"), steps);

    // The ledger gets no row for a zero deposit. The payment is dated today, the day of the save,
    // even when the booking date entered is another day.
    if (!b.deposit.isZero()) {
        DM().insert(QStringLiteral("交款明细"), {
            {QStringLiteral("会员编号"), b.card},
            {QStringLiteral("客户编号"), no},
            {QStringLiteral("交款项目"), QStringLiteral("预约收款")},
            {QStringLiteral("金额"), b.deposit},
            {QStringLiteral("交款时间"), dateValue(today())},
            {QStringLiteral("门市人员"), b.staff},
            {QStringLiteral("业绩项目"), QStringLiteral("一次业绩")},
            {QStringLiteral("操作人员"), b.operatorName},
        });
    }

    // These values are added to the copied lines to tie them to the order. Package and extra goods
    // also get a production and issue state, starting as not made and not issued; replaced goods
    // have left the package and get the keys alone.
    const Params order{{QStringLiteral("会员编号"), b.card}, {QStringLiteral("客户编号"), no}};
    Params lineState = order;
    for (const Params::value_type& v : Params{{QStringLiteral("制作完成"), false}, {QStringLiteral("完成日期"), none},
                                              {QStringLiteral("负责人"), empty},     {QStringLiteral("取件日期"), none},
                                              {QStringLiteral("取件"), false},       {QStringLiteral("出库"), false}})
        lineState.push_back(v);
    DM().copyRows(QStringLiteral("临时销售套系商品"), QStringLiteral("摄影套系商品"), lineState);
    DM().copyRows(QStringLiteral("临时替换商品"), QStringLiteral("摄影替换商品"), order);
    DM().copyRows(QStringLiteral("临时增加商品"), QStringLiteral("摄影增加商品"), lineState);

    // No points at booking: the member starts at zero and earns them at pickup.
    if (const auto settings = DM().ADODS_gbtj.first({})) {
        const Money threshold = settings->money(QStringLiteral("消费金额"));
        // The receivable is what counts, not the money paid so far, and reaching the threshold is
        // enough: with a threshold of 5000, a receivable of 5000 promotes and 4999 does not. An
        // existing member is left untouched. Without a settings row there is no threshold and this
        // whole step is skipped.
        if (!DM().ADOQ_gbkhxx.exists({{QStringLiteral("hykh"), b.card}}) && saved.amounts.receivable >= threshold) {
            DM().insert(QStringLiteral("贵宾信息"), {
                {QStringLiteral("会员卡号"), b.card},
                {QStringLiteral("身份证号"), empty},
                {QStringLiteral("男宾姓名"), b.groom},
                {QStringLiteral("女宾姓名"), b.bride},
                {QStringLiteral("联系电话"), empty},
                {QStringLiteral("消费汇总"), 0},
                {QStringLiteral("会员积分"), 0},
                {QStringLiteral("积分返利"), 0},
                {QStringLiteral("剩余积分"), 0},
                {QStringLiteral("照片"), empty},
            });
            saved.promoted = true;
        }
    }
    tx.commit();
    return saved;
}

} // namespace pelm
