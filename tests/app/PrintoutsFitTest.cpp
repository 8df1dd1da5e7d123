// Every printout the program makes, filled with the longest values a studio writes, prints each
// label inside its box: codes, phones, amounts, capitals and dates whole; only free text may end in "…".
#include "AppFixture.h"

#include "DhsptjreportForm.h"
#include "DressReceipts.h"
#include "DxsrdjreportForm.h"
#include "DxsrreportForm.h"
#include "GhsszreportForm.h"
#include "HqmdreportForm.h"
#include "HyflreportForm.h"
#include "JhspcxreportForm.h"
#include "KhcxreportForm.h"
#include "KhsrmdreportForm.h"
#include "OwedPayment.h"
#include "PrintLayout.h"
#include "PrintRenderer.h"
#include "QjpzreportForm.h"
#include "QkkhreportForm.h"
#include "Cancellation.h"
#include "SelectionPayment.h"
#include "SelectionRefund.h"
#include "Session.h"
#include "ShootOrder.h"
#include "SingleItemReceipt.h"
#include "StaffPayPrintouts.h"
#include "TopUps.h"
#include "TwinReceipts.h"
#include "WqjkhreportForm.h"
#include "XsspcxreportForm.h"
#include "YyreportForm.h"

#include <functional>

namespace pelm::test {
namespace {

// 9876543210 fen is more than 32 bits can hold, so the literal has a 64-bit type. A narrower one
// would change the amount before anything is printed.
const Money kAmount = Money::fromFen(9876543210);    // 98765432.10
// The minus sign makes this the widest amount here: 12 characters as written, against 11 for
// kAmount. A box that holds kAmount can still be too narrow for it.
const Money kOwed = Money::fromFen(-1234567890);     // -12345678.90
// A list's row holds what one order or one person's year comes to; its sums run to eight digits.
const Money kRowAmount = Money::fromFen(12345678);   // 123456.78
const QString kPhone = QStringLiteral("0755-87651234");
const QString kMobile = QStringLiteral("13912345678");
const QString kId = QStringLiteral("440305199001011234");
const QString kCard = QStringLiteral("8800012345");
const QString kNumber = QStringLiteral("SX100000");
const QString kDate = QStringLiteral("2025-12-17");
const QString kName = QStringLiteral("欧阳司马长风");
const QString kStaff = QStringLiteral("欧阳晓晓");
const QString kPackage = QStringLiteral("至尊豪华婚纱摄影套系外景加内景全天拍摄");
const QString kGoods = QStringLiteral("水晶相框二十四寸欧式古典实木雕花");
const QString kRemark = QStringLiteral("新娘希望外景安排在海边日落时分，内景以白色简约风格为主，另加一套中式礼服");
const QString kAddress = QStringLiteral("广东省深圳市南山区粤海街道科技园南区高新南七道深圳湾生态园二期108号");

// A printout's labels that may end in "…", each with the reason: by the case's name or the first word
// of it ("收款凭证" names every photo-order receipt); "*" stands for every printout. A list's detail
// cells of free text are named "free text".
struct Exception {
    QString printout;
    // Either a label's own name or one of the group words "goods", "phone" and "free text", which
    // exceptionFor tests by the label's text or field instead.
    QString label;
    // For the reader of the table: the test asks only whether an entry matches and does not print
    // the reason.
    const char* why;
};
// An entry excuses a label from fitting whole, not from being cut properly: the test still wants
// its text to end in "…". Two entries that match the same label do no harm, because the test needs
// just one.
const std::vector<Exception> kExceptions = {
    {QStringLiteral("*"), QStringLiteral("free text"), "a list's cell of names, goods, addresses or remarks keeps its column's width"},
    {QStringLiteral("收款凭证"), QStringLiteral("QRLabel17"), "the package is free text"},
    {QStringLiteral("收款凭证"), QStringLiteral("QRLabel3"), "the bride's name is free text"},
    {QStringLiteral("收款凭证"), QStringLiteral("QRLabel4"), "the groom's name is free text"},
    {QStringLiteral("收款凭证"), QStringLiteral("QRLabel11"), "the staff member's name is free text"},
    {QStringLiteral("收款凭证"), QStringLiteral("QRLabel13"), "the operator's name is free text"},
    {QStringLiteral("摄像化妆收款凭证"), QStringLiteral("QRLabel3"), "the couple's name is free text"},
    {QStringLiteral("摄像化妆收款凭证"), QStringLiteral("QRLabel7"), "the order's remark is free text"},
    {QStringLiteral("摄像化妆收款凭证"), QStringLiteral("QRLabel11"), "the artist's name before his phone is free text"},
    {QStringLiteral("摄像化妆收款凭证"), QStringLiteral("QRLabel13"), "the operator's name is free text"},
    {QStringLiteral("收款凭证 婚纱租售"), QStringLiteral("QRLabel7"), "the order's remark is free text"},
    {QStringLiteral("取件凭证"), QStringLiteral("QRLabel1"), "the studio's name is free text; the card's label follows the title on its line"},
    {QStringLiteral("取件凭证"), QStringLiteral("QRLabel10"), "the package is free text"},
    {QStringLiteral("取件凭证"), QStringLiteral("QRLabel15"), "the groom's name is free text"},
    {QStringLiteral("取件凭证"), QStringLiteral("QRLabel16"), "the bride's name is free text"},
    {QStringLiteral("取件凭证"), QStringLiteral("goods"), "a goods slot's name is free text"},
    {QStringLiteral("单项收入"), QStringLiteral("QRLabel3"), "a line of dashes fills the box; what does not fit is not missed"},
    {QStringLiteral("单项收入"), QStringLiteral("QRLabel4"), "a line of dashes fills the box; what does not fit is not missed"},
    {QStringLiteral("今天婚庆名单"), QStringLiteral("phone"), "the list's phone columns keep the design's width: a mobile fits, a landline with its area code ends in …"},
    {QStringLiteral("今天生日名单"), QStringLiteral("phone"), "the list's phone columns keep the design's width: a mobile fits, a landline with its area code ends in …"},
};

// Fields of a list's rows that hold free text rather than codes, figures or dates.
bool isFreeText(const QString& field)
{
    // These are looked for anywhere in the field's name, so the single characters 价, 款 and 数 also
    // catch longer names that contain them. A code field missing from this list would count as
    // free text and could be cut without failing the test.
    for (const char* code : {"电话", "手机", "身份证", "编号", "卡号", "日期", "时间", "生日", "金额", "价", "款", "数"})
        if (field.contains(QString::fromUtf8(code)))
            return false;
    return true;
}

// The longest value a row of a list holds in that field.
QVariant longValue(const PrintItem& cell)
{
    // The tests run from the particular to the general and the first hit decides. A text field
    // whose name holds both 款 and 日期 gets the date, since 款 matters only in the last line.
    const QString& f = cell.field;
    if (cell.format == PrintFormat::Money)
        return QVariant(kRowAmount.text());
    // 数 is looked for before the other words, so a text field with 数 in its name gets 9999
    // whatever else the name says.
    if (cell.format == PrintFormat::Number || f.contains(QStringLiteral("数")))
        return QVariant(9999);
    if (f.contains(QStringLiteral("身份证")))
        return kId;
    if (f.contains(QStringLiteral("电话")))
        return kPhone;
    if (f.contains(QStringLiteral("手机")))
        return kMobile;
    if (f.contains(QStringLiteral("卡号")))
        return kCard;
    if (f.contains(QStringLiteral("编号")))
        return kNumber;
    if (f.contains(QStringLiteral("时间")) || f.contains(QStringLiteral("日期")) || f.contains(QStringLiteral("生日")))
        return kDate;
    // Of the words isFreeText knows, only 金额, 价 and 款 can still be undecided here, and only in a
    // cell whose format is not Money. Such a cell gets eight digits; all other fields get the long
    // address, which a narrow column has to cut.
    return isFreeText(f) ? QVariant(kAddress) : QVariant(QStringLiteral("12345678"));
}

// Three rows of the longest values, for every field the list's detail band prints.
std::vector<Record> longRows(const Printout& design)
{
    // The two lists grow together, so the value at an index belongs to the field at the same
    // index.
    QStringList fields;
    QVector<QVariant> values;
    // The design must have a detail band, even when it was built without rows, because the result
    // of findBand is used directly. A field printed in two cells is taken once, and the format of
    // the first cell decides its value.
    for (const PrintItem& item : design.findBand(PrintBand::Kind::Detail)->items)
        if (!item.field.isEmpty() && !fields.contains(item.field)) {
            fields << item.field;
            values << longValue(item);
        }
    // Each column is declared as text, the one with the number 9999 included. The column kinds are
    // sized from the fields, so there is one for each.
    const auto layout = std::make_shared<RecordLayout>(fields, QVector<ColumnKind>(fields.size(), ColumnKind::Text));
    // With round brackets this is a count and a value: three copies of one record. Curly brackets
    // could be read as a list of elements.
    return std::vector<Record>(3, Record(layout, values));
}

// The name picks the exceptions and opens the failure message. The printout is built only when
// make is called, so the test builds and measures one case before it goes on to the next.
struct Case {
    QString name;
    std::function<Printout()> make;
};

// A list printout of the longest rows, made by the builder once for its fields and once with them.
Case listCase(const QString& name, const std::function<Printout(const std::vector<Record>&)>& make)
{
    // The inner call builds the printout with no rows, just to let longRows read the fields of its
    // detail band; the outer call builds it again with those rows. The lambda keeps its own copy
    // of make, since it runs after listCase has returned.
    return {name, [make] { return make(longRows(make({}))); }};
}

TwinOrderPage longTwinPage()
{
    // Bride and groom get the same long values, so the label of either one is put to the test
    // whichever side a receipt prints it on.
    TwinOrderPage p;
    p.groomName = p.brideName = kName;
    p.groomPhone = p.bridePhone = kPhone;
    p.bookingDate = p.appointmentDate = kDate;
    p.appointmentTime = QStringLiteral("11:00:00");
    p.price = kAmount;
    p.deposit = kAmount;
    p.artist = kStaff;
    p.remark = kRemark;
    return p;
}

// Must be called after StudioName is set, because the voucher, the deposit slip and the rebate
// copy it here. The lambdas capture by value for the same reason of time: they run when the locals
// of this function are gone.
std::vector<Case> everyPrintout()
{
    // The values go in by position, so a member added in the middle of the struct shifts those
    // after it. Keep the order of this list in step with the declaration.
    ReceiptValues receipt{QString(), kPhone, false, kPackage, QStringLiteral("更换套系补款"), kName, kName, kCard, kNumber,
                          kAmount, kOwed, kStaff, kDate, kStaff, {}};
    VoucherValues voucher;
    voucher.studioName = StudioName;
    voucher.phone = kPhone;
    voucher.voucherName = QStringLiteral("下次取件凭证");
    voucher.card = kCard;
    voucher.customerNo = kNumber;
    voucher.package = kPackage;
    voucher.sample = voucher.orderStaff = kStaff;
    voucher.receivable = voucher.received = kAmount;
    voucher.owed = kOwed;
    voucher.groom = voucher.bride = kName;
    voucher.groomPhone = kPhone;
    // The caption and the date share one string: 3 characters of "预约:" and 10 of the date, so the
    // label must have room for 13.
    voucher.firstDate = QStringLiteral("预约:") + kDate;
    voucher.secondDate = QStringLiteral("拍照:") + kDate;
    voucher.weddingDate = kDate;
    // The goods' name must stay exactly kGoods here and in the extra goods, because exceptionFor
    // knows a goods label by comparing its text with kGoods.
    voucher.packageGoods.assign(20, VoucherLine{kGoods, 9999});
    voucher.extraGoods.assign(10, VoucherLine{kGoods, 9999});
    const OrderContext order{kNumber, kCard, kName, kName, kPackage};
    OwedPayment owed{kCard, kNumber, kName, kName, kPackage, kAmount, kAmount, QDate(2025, 12, 17), kStaff,
                     OwedPaymentText::SecondPerformance, kStaff};
    DressOrderPage dress;
    dress.groomName = dress.brideName = kName;
    dress.brideMobile = kPhone;
    dress.address = kAddress;
    dress.state = DressOrderText::Rental;
    dress.dressCode = kNumber;
    dress.tryOnDate = dress.weddingDate = dress.pickupDate = dress.returnDate = kDate;
    dress.pickupTime = dress.returnTime = QStringLiteral("11:00:00");
    // A dress's price runs to five digits and its deposit to four; its receipt writes three amounts in one cell.
    dress.first = dress.second = dress.third = dress.price = Money::fromFen(9876543);
    dress.deposit = dress.depositReturned = Money::fromFen(987654);
    dress.counterStaff = kStaff;
    dress.remark = kRemark;
    PickupPayment pickup{kPickupFromOrderPage, kNumber, kName, kPhone, kStaff, kAmount, kAmount, QDate(2025, 12, 17), true};
    DepositSlipValues slip{StudioName, kPhone, kNumber, kName, kPhone, kAmount, kOwed, kStaff, kDate, kDate, kStaff, {}};
    const std::vector<SingleItemLine> lines(6, SingleItemLine{kNumber, kGoods, kAmount, 9999, kStaff});
    RebateVoucherValues rebate{StudioName, kPhone, kCard, kName, kName, kAmount.text(), kAmount.text(), kPhone, {}};
    const QString year = QStringLiteral("统计时间：2025-01-01 至 2025-12-31");

    // The part of a name before the first space ties the case to kExceptions, so a renamed case
    // needs its entries renamed too. The words after the space tell apart the cases that share
    // entries.
    return {
        {QStringLiteral("收款凭证"), [=] { return PaymentReceipt(receipt); }},
        {QStringLiteral("摄像化妆收款凭证 婚礼摄像"), [] { return TwinReceiptFromPage(VideographyConfig(), longTwinPage(), kNumber); }},
        {QStringLiteral("摄像化妆收款凭证 新娘妆"), [] { return TwinReceiptFromPage(MakeUpConfig(), longTwinPage(), kNumber); }},
        {QStringLiteral("收款凭证 婚纱租售"), [=] { return DressReceiptFromPage(dress, kNumber); }},
        {QStringLiteral("收款凭证 单项取件"), [=] { return SingleItemPickupReceipt(pickup, kPhone); }},
        {QStringLiteral("收款凭证 选片"), [] {
             return SelectionReceipt({kPackage, kName, kName, kCard, kNumber, kAmount, kOwed, kStaff, kDate});
         }},
        {QStringLiteral("收款凭证 退款"), [] { return RefundVoucher({kPackage, kName, kName, kCard, kNumber, kAmount, kOwed, kStaff, kDate}); }},
        {QStringLiteral("收款凭证 取件补款"), [=] { return OwedPaymentReceipt(owed, kOwed); }},
        {QStringLiteral("收款凭证 拍照"), [] {
             return ShootReprintReceipt({kName, kName, kCard, kNumber, kPackage, kAmount, kOwed.text(), kStaff, kDate});
         }},
        {QStringLiteral("收款凭证 补款"), [=] { return TopUpReceipt(order, TopUpText::PackageItem, kAmount, kOwed, kStaff, QDate(2025, 12, 17)); }},
        {QStringLiteral("收款凭证 退单"), [=] { return CancellationSlip(order, kStaff, kAmount, QDate(2025, 12, 17)); }},
        {QStringLiteral("取件凭证"), [=] { return VoucherSlip(voucher); }},
        {QStringLiteral("单项收入定金单据"), [=] { return SingleItemDepositSlip(slip, lines); }},
        {QStringLiteral("积分返利"), [=] {
             // Built twice as in listCase: the first voucher, without rows, only shows which
             // fields its detail band prints.
             return RebateVoucher(rebate, longRows(RebateVoucher(rebate, {})));
         }},
        listCase(QStringLiteral("员工工资表 全年"), [=](const std::vector<Record>& r) { return WageSheetPrintout(r, year); }),
        listCase(QStringLiteral("套系业绩统计"), [=](const std::vector<Record>& r) { return PackagePerformancePrintout(r, year); }),
        listCase(QStringLiteral("商品服务业绩"), [=](const std::vector<Record>& r) { return GoodsServicePrintout(r, year); }),
        listCase(QStringLiteral("员工奖励报表"), [=](const std::vector<Record>& r) { return StaffEventPrintout(StaffEventKind::Reward, r, year); }),
        listCase(QStringLiteral("单项收入"), [](const std::vector<Record>& r) { return SingleItemList(QStringLiteral("单项收入列表"), r); }),
        listCase(QStringLiteral("愈期未取件客户"), [](const std::vector<Record>& r) { return OverduePickupsPrintout(r); }),
        listCase(QStringLiteral("今天婚庆名单"), [](const std::vector<Record>& r) { return AnniversaryListPrintout(QStringLiteral("今天婚庆名单"), r); }),
        listCase(QStringLiteral("今天生日名单"), [](const std::vector<Record>& r) { return BirthdayListPrintout(QStringLiteral("今天生日名单"), r); }),
        listCase(QStringLiteral("欠款客户"), [](const std::vector<Record>& r) { return OwingCustomersPrintout(r); }),
        listCase(QStringLiteral("客户查询报表"), [](const std::vector<Record>& r) { return CustomerListPrintout(r); }),
        listCase(QStringLiteral("供货商"), [](const std::vector<Record>& r) { return SupplierList(r, QDateTime(QDate(2025, 12, 17), QTime(11, 0))); }),
        listCase(QStringLiteral("进货商品"), [=](const std::vector<Record>& r) { return StockInList(r, year); }),
        listCase(QStringLiteral("销售商品"), [=](const std::vector<Record>& r) { return SalesList(r, year); }),
        listCase(QStringLiteral("兑换商品"), [=](const std::vector<Record>& r) { return RedeemedGoodsList(r, year); }),
    };
}

const Exception* exceptionFor(const QString& printout, const PrintItem& label)
{
    for (const Exception& e : kExceptions) {
        // A name without a space is its own first word. "收款凭证 婚纱租售" therefore takes the entries
        // for its full name and those for "收款凭证", while "单项收入定金单据" does not take those for "单项收入",
        // as the whole first word must be equal.
        const bool printoutMatches = e.printout == QStringLiteral("*") || printout == e.printout
                                     || printout.section(QLatin1Char(' '), 0, 0) == e.printout;
        // "phone" looks for 电话 alone, so a column of 手机 must fit whole. "free text" needs a bound
        // field in text format that is not a sum: fixed captions, totals, amounts and numbers are
        // not excused by it.
        const bool labelMatches = e.label == label.name
                                  || (e.label == QStringLiteral("goods") && label.text == kGoods)
                                  || (e.label == QStringLiteral("phone") && label.field.contains(QStringLiteral("电话")))
                                  || (e.label == QStringLiteral("free text") && !label.field.isEmpty() && !label.sum
                                      && label.format == PrintFormat::Text && isFreeText(label.field));
        if (printoutMatches && labelMatches)
            return &e;
    }
    // Null means that the label has no excuse and must fit whole.
    return nullptr;
}

class PrintoutsFit : public AppTest {};

TEST_F(PrintoutsFit, EveryLabelOfEveryPrintoutFitsItsBoxButFreeTextThatEndsInAnEllipsis)
{
    // Comes before everyPrintout, which copies the name into its values.
    StudioName = QStringLiteral("示例婚纱摄影旗舰店");
    db.exec(QStringLiteral("update [用户信息] set [联系电话]='0755-87651234'"));
    // The name is that of kStaff, so a printout that looks up this staff member's phone finds one
    // of full length. Change both together.
    db.exec(QStringLiteral("insert into [员工信息] ([员工姓名],[联系电话]) values ('欧阳晓晓','0755-87651234')"));
    for (const Case& c : everyPrintout()) {
        const Printout p = c.make();
        const PageLayout pages(p);
        // Fatal: a printout without pages ends the test here, and the cases after it are not
        // measured.
        ASSERT_GE(pages.pageCount(), 1) << c.name.toStdString();
        // Visits the first page and the last. With 5 pages the step is 4, so n is 1, 5 and then 9,
        // which stops the loop; with a single page the step would be 0 and the loop endless, hence
        // the least step of 1.
        for (int n = 1; n <= pages.pageCount(); n += std::max(1, pages.pageCount() - 1)) {
            for (const PrintItem& label : pages.page(n).items) {
                if (label.kind != PrintItem::Kind::Label || label.text.isEmpty())
                    continue;
                const PrintedText fit = fitLabel(label);
                if (fit.whole)
                    continue;
                const std::string where = c.name.toStdString() + " " + label.name.toStdString() + " \"" + label.text.toStdString() + "\"";
                if (exceptionFor(c.name, label)) {
                    // Looks for the single character U+2026, so three full stops would not pass. A
                    // text cut without any mark fails even where cutting is allowed.
                    EXPECT_TRUE(fit.text.endsWith(QChar(0x2026))) << where;
                    continue;
                }
                // Measures a copy with wrapping off, so the message gives the width the whole text
                // would take on one line, to be compared with the box.
                PrintItem oneLine = label;
                oneLine.wordWrap = false;
                // Does not stop the test, so one run reports every label that is too small on the
                // pages it visits.
                ADD_FAILURE() << where << " needs " << fitLabel(oneLine).width << " mm on one line, in a box of "
                              << label.mm.width() << " × " << label.mm.height() << " mm";
            }
        }
    }
}

} // namespace
} // namespace pelm::test
