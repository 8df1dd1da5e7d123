#include "Printout.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace pelm;

TEST(Printout, PreviewAndPrintAreRecordedAndTheirTextsReadByName)
{
    ui::ScriptedUi ui;
    Printout receipt;
    receipt.title = QStringLiteral("收款单");
    receipt.pageMm = QSizeF(210, 140);
    receipt.addLabel(QStringLiteral("QRLabel8"), QRectF(120, 30, 60, 6), QStringLiteral("1280.00"),
                     PrintFont{QString(), 12, true}, Qt::AlignRight | Qt::AlignVCenter);
    receipt.addRectangle(QStringLiteral("QRShape1"), QRectF(10, 40, 190, 0));
    PrintBand detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.heightMm = 6;
    PrintItem goods;
    goods.name = QStringLiteral("QRLabel20");
    goods.text = QStringLiteral("商品名称");
    detail.items.push_back(goods);
    receipt.bands.push_back(detail);

    ui::preview(nullptr, receipt);
    ui::print(nullptr, receipt);

    ASSERT_EQ(ui.printouts.size(), 2u);
    EXPECT_FALSE(ui.printouts[0].direct);
    EXPECT_TRUE(ui.printouts[1].direct);
    const Printout& shown = ui.printouts[0];
    EXPECT_EQ(shown.title, QStringLiteral("收款单"));
    EXPECT_EQ(shown.text(QStringLiteral("QRLabel8")), QStringLiteral("1280.00"));
    EXPECT_EQ(shown.find(QStringLiteral("QRLabel8"))->alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(shown.text(QStringLiteral("QRLabel20")), QStringLiteral("商品名称"));
    EXPECT_EQ(shown.find(QStringLiteral("QRShape1"))->kind, PrintItem::Kind::Rectangle);
    EXPECT_THROW(shown.text(QStringLiteral("QRLabel99")), std::out_of_range);
    EXPECT_TRUE(ui.messages.empty());
}
