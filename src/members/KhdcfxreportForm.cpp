/*
 * Builds the printed survey list in two steps: QuickRep1 lays out the page and its columns without
 * data, then SurveyAnalysisList puts in the period line and the rows.
 */
#include "KhdcfxreportForm.h"

#include "SurveyListPrintout.h"

namespace pelm {

Printout TkhdcfxreportForm::QuickRep1()
{
    Printout p = SurveyListPage(QStringLiteral("客户调查分析"));
    // The card column is headed 会员卡号 but reads 会员编号, the name 客户调查 stores it under. The widths add
    // up to 188.0, so a wider column takes its space from the others.
    p.addColumns({
        {QStringLiteral("调查日期"), QStringLiteral("调查日期"), 21.2},
        {QStringLiteral("会员卡号"), QStringLiteral("会员编号"), 21.2},
        {QStringLiteral("套系名称"), QStringLiteral("套系名称"), 21.2},
        {QStringLiteral("入店原因调查"), QStringLiteral("入店原因调查"), 31.8},
        {QStringLiteral("比较过几家影楼"), QStringLiteral("比较过几家影楼"), 31.8},
        {QStringLiteral("最终选择本店的原因"), QStringLiteral("最终选择本店的原因"), 37.0},
        {QStringLiteral("对本店的感觉"), QStringLiteral("对本店的感觉"), 23.8},
    });
    return p;
}

Printout SurveyAnalysisList(const std::vector<Record>& rows, const QString& periodLine)
{
    Printout p = TkhdcfxreportForm::QuickRep1();
    p.setText(QStringLiteral("QRLabel2"), periodLine);
    p.setRows(rows);
    return p;
}

} // namespace pelm
