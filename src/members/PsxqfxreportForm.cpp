/*
 * Builds the printed requirement list in two steps: QuickRep1 lays out an empty page, then
 * RequirementAnalysisList fills in the period, the rows and the total.
 */
#include "PsxqfxreportForm.h"

#include "SurveyListPrintout.h"

namespace pelm {

namespace {
const QString kTotalCaption = QStringLiteral("套系价格合计：");
}

Printout TpsxqfxreportForm::QuickRep1()
{
    Printout p = SurveyListPage(QStringLiteral("客户拍摄需求分析"));
    p.addColumns({
        {QStringLiteral("调查日期"), QStringLiteral("调查日期"), 21.2},
        {QStringLiteral("会员卡号"), QStringLiteral("会员编号"), 21.2},
        {QStringLiteral("女宾姓名"), QStringLiteral("女宾姓名"), 21.2},
        {QStringLiteral("套系名称"), QStringLiteral("套系名称"), 21.2},
        {QStringLiteral("套系价格"), QStringLiteral("套系价格"), 21.2, PrintFormat::Money},
        {QStringLiteral("拍摄需求"), QStringLiteral("拍摄需求"), 82.0},
    });
    // The band starts with a total of 0, which stands until a caller replaces the text of QRExpr1.
    PrintBand& total = p.band(PrintBand::Kind::Summary, 6.6);
    total.addRectangle(QStringLiteral("QRShape1"), QRectF(0, 0, 187.9, 6.6));
    total.addLabel(QStringLiteral("QRExpr1"), QRectF(1, 0, 185.9, 6.6), kTotalCaption + QStringLiteral("0"),
                   PrintFont{QString(), 9});
    return p;
}

Printout RequirementAnalysisList(const std::vector<Record>& rows, const QString& periodLine)
{
    Printout p = TpsxqfxreportForm::QuickRep1();
    p.setText(QStringLiteral("QRLabel2"), periodLine);
    p.setRows(rows);
    // Summed as Money over the same rows that are printed: 2999.00 and 1500.50 give 4499.50, and
    // no rows give zero.
    Money total;
    for (const Record& r : rows)
        total += r.money(QStringLiteral("套系价格"));
    p.setText(QStringLiteral("QRExpr1"), kTotalCaption + formatPrintValue(total.yuan(), PrintFormat::Number));
    return p;
}

} // namespace pelm
