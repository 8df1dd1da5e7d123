/*
 * Checks two member printouts, the rebate voucher and the list of redeemed goods. The voucher is
 * compared twice: first as a Printout, by label text and band rows, then as a PDF written to a
 * temporary folder and read back. The second test feeds both with no rows and expects the fixed
 * parts to print all the same.
 */
#include "DhsptjreportForm.h"
#include "HyflreportForm.h"
#include "MembersFixture.h"
#include "PdfTools.h"
#include "PrintLayout.h"
#include "PrintRenderer.h"

#include <QTemporaryDir>

namespace pelm::test {
namespace {

using MemberPrintouts = MembersTest;

TEST_F(MemberPrintouts, RebateVoucherOnTheReceiptPaperWithTheBasket)
{
    db.exec(QStringLiteral("insert into [临时会员返利] ([编号],[商品名称],[单价],[数量],[服务人员]) values "
                           "('SW01','水晶相框',5,2,'王芳'), ('XN01','精修照片',6.5,1,'赵敏')"));
    RebateVoucherValues v;
    v.studioName = StudioName;
    v.studioPhone = QStringLiteral("010-88886666");
    v.card = QStringLiteral(" V100 ");
    v.bride = QStringLiteral("李娜");
    // The blanks must be gone in the printed label, which reads 会员卡号:V100.
    v.groom = QStringLiteral("张伟");
    v.redeemed = QStringLiteral("18.00");
    v.remaining = QStringLiteral("82.00");
    v.memberPhone = QStringLiteral("139V100");
    v.printedOn = QDate(2024, 3, 5);
    // The basket rows have to be in the table before this line, as all() reads them here.
    const Printout p = RebateVoucher(v, db.dm().ADODS_tmphyfl.all());

    EXPECT_EQ(p.pageMm, QSizeF(190, 93));
    EXPECT_FALSE(p.landscape);
    EXPECT_EQ(p.marginsMm, QMarginsF(14.6, 10, 14.6, 10));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel1")), QStringLiteral("示例婚纱摄影积分返利凭证"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel2")), QStringLiteral("电话：010-88886666  "));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel3")), QStringLiteral("会员卡号:V100"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel6")), QStringLiteral("积分返利:18.00"));
    // The same day appears in two forms: a two-digit year for the rebate date, four digits for the
    // print date.
    EXPECT_EQ(p.text(QStringLiteral("QRLabel7")), QStringLiteral("返利日期:24-03-05"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel8")), QStringLiteral("剩余积分:82.00"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel9")), QStringLiteral("联系电话:139V100"));
    EXPECT_EQ(p.text(QStringLiteral("QRLabel12")), QStringLiteral("打印日期：2024-03-05"));
    EXPECT_EQ(p.bandRows(), (std::vector<QStringList>{
                                {QStringLiteral("SW01"), QStringLiteral("水晶相框"), QStringLiteral("2"), QStringLiteral("王芳")},
                                {QStringLiteral("XN01"), QStringLiteral("精修照片"), QStringLiteral("1"), QStringLiteral("赵敏")}}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("voucher.pdf"));
    ASSERT_TRUE(writePdf(p, pdf));
    const auto facts = pdfFacts(pdf);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->pages, 1);
    // PDF sizes are measured in points of about 0.35 mm, so the tolerance leaves room for rounding
    // to a whole point.
    EXPECT_NEAR(facts->pageMm.width(), 190, 0.5);
    EXPECT_NEAR(facts->pageMm.height(), 93, 0.5);
    // Unreadable text becomes an empty string, which makes the checks below fail one by one.
    const QString page = pdfText(pdf).value_or(QString());
    for (const char* s : {"示例婚纱摄影积分返利凭证", "返利日期:24-03-05", "打印日期：2024-03-05", "商品编号", "水晶相框",
                          "贵宾签字：", "门市签字："})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s;
    // 6.5 can be searched for because nothing else on the voucher contains it; the other price, 5,
    // also occurs in the dates.
    EXPECT_FALSE(page.contains(QStringLiteral("6.5"))) << "points per unit are not printed";
}

TEST_F(MemberPrintouts, EmptyListsPrintTheirHeadings)
{
    const Printout voucher = RebateVoucher(RebateVoucherValues{}, {});
    // Without basket rows there must still be one page, not none.
    EXPECT_EQ(layOutPages(voucher).size(), 1u);
    const Printout list = RedeemedGoodsList({}, QStringLiteral("  统计日期：2024-03-01 至 2024-03-05"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(writePdf(list, pdf));
    const QString page = pdfText(pdf).value_or(QString());
    for (const char* s : {"返利商品统计", "统计日期：2024-03-01 至 2024-03-05", "返利时间", "服务人员"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s;
}

} // namespace
} // namespace pelm::test
