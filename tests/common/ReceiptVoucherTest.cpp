/*
 * Fills the payment receipt and the voucher slip from plain value structs and compares the labels
 * of the resulting printouts by name. Two sample builders, depositOf800On3000 and booking, give
 * complete values, and a test changes just the fields it is about. Some tests also write the
 * printout as a PDF and read back its page size and text with the poppler tools. Times are fixed,
 * either in the values or through the program's clock, so the printed dates can be compared
 * exactly.
 */
#include "PdfTools.h"
#include "PrintRenderer.h"
#include "QjpzreportForm.h"
#include "TestDb.h"
#include "YyreportForm.h"
#include "Clock.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelm;
using namespace pelm::test;

namespace {

const QDateTime kPrinted(QDate(2026, 6, 15), QTime(10, 5, 9));

ReceiptValues depositOf800On3000()
{
    ReceiptValues v;
    v.studioName = QStringLiteral("Quorvane婚纱影楼");
    v.phone = QStringLiteral("0571-88886666");
    v.package = QStringLiteral("韩式浪漫套系");
    v.paymentItem = QStringLiteral("预约收款");
    v.bride = QStringLiteral("李小红");
    v.groom = QStringLiteral("王大明");
    v.card = QStringLiteral("V0001");
    v.customerNo = QStringLiteral("KH12");
    v.amount = Money::fromYuan(800);
    // 3000 - 800. The amount owed is handed over ready worked out; the receipt has no total from
    // which to derive it.
    v.owed = Money::fromYuan(2200);
    v.staff = QStringLiteral("张丽");
    v.paymentDate = QStringLiteral("2026-06-15");
    v.operatorName = QStringLiteral("超级用户");
    v.printedAt = kPrinted;
    return v;
}

TEST(PaymentReceiptTest, ADepositWritesEveryCaptionOfTheReceipt)
{
    const Printout r = PaymentReceipt(depositOf800On3000());
    // Captions are compared in full, prefix and value together, including the two blanks after the
    // phone number. The amount appears twice, as 800.00 in figures and as 捌佰元整 in words.
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel1", "Quorvane婚纱影楼收款凭证"}, {"QRLabel2", "电话：0571-88886666  "},
        {"QRLabel17", "套系名称：韩式浪漫套系"},    {"QRLabel7", "交费项目：预约收款"},
        {"QRLabel3", "女宾姓名：李小红"},           {"QRLabel4", "男宾姓名：王大明"},
        {"QRLabel5", "卡号：V0001"},                {"QRLabel6", "编号：KH12"},
        {"QRLabel8", "交费金额：800.00"},           {"QRLabel9", "欠款：2200.00"},
        {"QRLabel10", "交费大写：捌佰元整"},        {"QRLabel11", "服务人员：张丽"},
        {"QRLabel12", "收款日期：2026-06-15"},      {"QRLabel13", "制单人员：超级用户"},
        {"QRLabel16", "打印日期：2026-06-15 10:05:09"}, {"QRLabel14", "贵宾签字："},
        {"QRLabel15", "收银签字："},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(r.text(QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
    EXPECT_EQ(r.pageMm, QSizeF(190, 93));
    EXPECT_EQ(r.marginsMm, QMarginsF(14.6, 10, 14.6, 10));
    // The labels must fit inside the margins of this small paper without causing a second page.
    EXPECT_EQ(layOutPages(r).size(), 1u);
}

TEST(PaymentReceiptTest, ARefundNothingPaidAndNoPhoneReadAsTheStaffExpect)
{
    ReceiptValues v = depositOf800On3000();
    // Switches the wording from payment to refund in the heading, both amounts and the date; the
    // values themselves are used as given.
    v.refund = true;
    // Zero still needs a text in words, 零元整, rather than an empty caption.
    v.amount = Money::fromYuan(0);
    v.phone.clear();
    v.printedAt = QDateTime();  // now, by the program's clock
    setClock(QDateTime(QDate(2026, 7, 1), QTime(9, 30, 0)));
    const Printout r = PaymentReceipt(v);
    // The clock is shared by the whole program, so it is given back before the checks and later
    // tests see the real time again.
    setClock(std::nullopt);
    EXPECT_EQ(r.text(QStringLiteral("QRLabel1")), QStringLiteral("Quorvane婚纱影楼退款凭证"));
    EXPECT_EQ(r.text(QStringLiteral("QRLabel2")), QStringLiteral("电话：  "));
    EXPECT_EQ(r.text(QStringLiteral("QRLabel8")), QStringLiteral("退款金额：0.00"));
    EXPECT_EQ(r.text(QStringLiteral("QRLabel10")), QStringLiteral("退款大写：零元整"));
    // The date of the payment stays as given; only the print date below follows the clock.
    EXPECT_EQ(r.text(QStringLiteral("QRLabel12")), QStringLiteral("退款日期：2026-06-15"));
    EXPECT_EQ(r.text(QStringLiteral("QRLabel16")), QStringLiteral("打印日期：2026-07-01 09:30:00"));
}

TEST(PaymentReceiptTest, ThePdfIsOnePageOfTheFormsPaperWithTheStudiosNameAndPhone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("receipt.pdf"));
    ASSERT_TRUE(writePdf(PaymentReceipt(depositOf800On3000()), file));
    const auto facts = pdfFacts(file);
    if (!facts)
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    EXPECT_EQ(facts->pages, 1);
    EXPECT_NEAR(facts->pageMm.width(), 190, 0.5);
    EXPECT_NEAR(facts->pageMm.height(), 93, 0.5);
    // The tool pads the text with blanks to imitate the layout, so they are removed before
    // searching. The texts looked for therefore contain none.
    const QString text = pdfText(file).value_or(QString()).remove(QLatin1Char(' '));
    for (const char* seen : {"Quorvane婚纱影楼收款凭证", "电话：0571-88886666", "交费大写：捌佰元整", "欠款：2200.00",
                             "贵宾签字：", "收银签字："})
        EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << "\n" << text.toStdString();
}

TEST(PaymentReceiptTest, ThePhoneIsReadFromTheStudioRecordEachTime)
{
    TestDb db;
    db.dm().exec(QStringLiteral("update [用户信息] set [联系电话]=:p"), {{"p", QStringLiteral("021-5555")}});
    EXPECT_EQ(StudioPhone(), QStringLiteral("021-5555"));
    // A second value through the same function shows that no earlier result is kept. A null and an
    // empty QString compare equal, so either may come back.
    db.dm().exec(QStringLiteral("update [用户信息] set [联系电话]=:p"), {{"p", QString()}});
    EXPECT_EQ(StudioPhone(), QString());
}

VoucherValues booking()
{
    VoucherValues v;
    v.studioName = QStringLiteral("Quorvane婚纱影楼");
    v.phone = QStringLiteral("0571-88886666");
    v.voucherName = QStringLiteral("预约凭证");
    v.card = QStringLiteral("V0001");
    v.customerNo = QStringLiteral("KH12");
    v.package = QStringLiteral("韩式浪漫套系");
    v.orderStaff = QStringLiteral("张丽");
    v.receivable = Money::fromYuan(3000);
    v.received = Money::fromYuan(800);
    v.owed = Money::fromYuan(2200);
    v.groom = QStringLiteral("王大明");
    v.bride = QStringLiteral("李小红");
    // Unlike the other values, the two dates bring their own caption, which lets one label serve
    // different events. The second has a caption but no date yet and must print that way.
    v.firstDate = QStringLiteral("预约:2026-06-15");
    v.secondDate = QStringLiteral("拍照:");
    v.weddingDate = QStringLiteral("2026-10-01");
    v.printedAt = kPrinted;
    return v;
}

TEST(VoucherSlipTest, TheHeadCarriesItsShortWordsAndTheAmounts)
{
    const Printout p = VoucherSlip(booking());
    // Captions in the head use the narrow colon, those for phone, print date and signatures the
    // full-width one. Values left unset, as for 选样 and the customer's 电话, leave the bare caption.
    const std::pair<const char*, const char*> expected[] = {
        {"QRLabel1", "Quorvane婚纱影楼预约凭证"}, {"QRLabel2", "卡号:V0001"},     {"QRLabel3", "编号:KH12"},
        {"QRLabel10", "套系:韩式浪漫套系"},       {"QRLabel11", "选样:"},          {"QRLabel12", "约单:张丽"},
        {"QRLabel18", "应收:3000.00"},            {"QRLabel72", "已收:800.00"},    {"QRLabel73", "欠款:2200.00"},
        {"QRLabel15", "男宾:王大明"},             {"QRLabel16", "女宾:李小红"},    {"QRLabel17", "电话:"},
        {"QRLabel13", "预约:2026-06-15"},         {"QRLabel14", "拍照:"},          {"QRLabel19", "婚期:2026-10-01"},
        {"QRLabel70", "电话：0571-88886666  "},   {"QRLabel71", "打印日期：2026-06-15 10:05:09"},
        {"QRLabel4", "套系商品"}, {"QRLabel5", "数量"}, {"QRLabel8", "增加商品"}, {"QRLabel68", "贵宾签字："},
        {"QRLabel69", "门市签字："},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(p.text(QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
    EXPECT_EQ(p.pageMm, QSizeF(208, 93));
    EXPECT_EQ(layOutPages(p).size(), 1u);
}

TEST(VoucherSlipTest, SlotsTakeTheFirstTwentyPackageAndTenExtraLinesInOrder)
{
    VoucherValues v = booking();
    // Five lines more than the 20 slots, and below two more than the 10 extra ones; the surplus
    // must be dropped without disturbing the slots that are filled.
    for (int i = 1; i <= 25; ++i)
        v.packageGoods.push_back({QStringLiteral("套系商品%1").arg(i), i == 1 ? 2.0 : 1.5});
    for (int i = 1; i <= 12; ++i)
        v.extraGoods.push_back({QStringLiteral("增加商品%1").arg(i), 1});
    const Printout p = VoucherSlip(v);

    const auto& package = TqjpzreportForm::PackageSlots();
    const auto& extra = TqjpzreportForm::ExtraSlots();
    // Checked with ASSERT because fixed positions up to 19 and 9 are read further down.
    ASSERT_EQ(package.size(), 20u);
    ASSERT_EQ(extra.size(), 10u);
    for (std::size_t i = 0; i < package.size(); ++i)
        EXPECT_EQ(p.text(package[i].name), QStringLiteral("套系商品%1").arg(i + 1));
    // Whole quantities print without decimals, others keep theirs: 2.0 becomes 2 and 1.5 stays
    // 1.5.
    EXPECT_EQ(p.text(package[0].quantity), QStringLiteral("2"));
    EXPECT_EQ(p.text(package[1].quantity), QStringLiteral("1.5"));
    for (std::size_t i = 0; i < extra.size(); ++i)
        EXPECT_EQ(p.text(extra[i].name), QStringLiteral("增加商品%1").arg(i + 1));
    // The slot pairs of the form: slot 9 and 10 of column A, the last of B, the last extra one.
    EXPECT_EQ(package[8].name + package[8].quantity, QStringLiteral("QRLabel36QRLabel44"));
    EXPECT_EQ(package[9].name + package[9].quantity, QStringLiteral("QRLabel37QRLabel45"));
    EXPECT_EQ(package[19].name + package[19].quantity, QStringLiteral("QRLabel80QRLabel81"));
    EXPECT_EQ(extra[9].name + extra[9].quantity, QStringLiteral("QRLabel84QRLabel85"));
    QSet<QString> names;
    for (const auto* column : {&package, &extra})
        for (const auto& s : *column)
            names << s.name << s.quantity;
    // (20 + 10) slots with a name and a quantity label each make 60. A label used twice would
    // shrink the set, and one text would overwrite another.
    EXPECT_EQ(names.size(), 60);
}

TEST(VoucherSlipTest, AnOrderWithoutExtraGoodsPrintsColumnCWithItsHeadingOnly)
{
    VoucherValues v = booking();
    v.packageGoods = {{QStringLiteral("水晶相框"), 2}};
    const Printout p = VoucherSlip(v);
    EXPECT_EQ(p.text(QStringLiteral("QRLabel20")), QStringLiteral("水晶相框"));
    // Looking up an unknown name throws, so an empty text here means that the label exists and is
    // blank.
    EXPECT_EQ(p.text(QStringLiteral("QRLabel22")), QString());
    for (const auto& s : TqjpzreportForm::ExtraSlots()) {
        EXPECT_EQ(p.text(s.name), QString());
        EXPECT_EQ(p.text(s.quantity), QString());
    }
    // The heading of the extra goods doesn't depend on there being any.
    EXPECT_EQ(p.text(QStringLiteral("QRLabel8")), QStringLiteral("增加商品"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("voucher.pdf"));
    ASSERT_TRUE(writePdf(p, file));
    const auto facts = pdfFacts(file);
    if (!facts)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(facts->pages, 1);
    EXPECT_NEAR(facts->pageMm.width(), 208, 0.5);
    EXPECT_NEAR(facts->pageMm.height(), 93, 0.5);
    const QString text = pdfText(file).value_or(QString()).remove(QLatin1Char(' '));
    // With the blanks removed, the name and its quantity stand side by side, which shows that they
    // were printed on the same line.
    EXPECT_TRUE(text.contains(QStringLiteral("水晶相框2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("应收:3000.00"))) << text.toStdString();
}

} // namespace
