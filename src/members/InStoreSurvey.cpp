/*
 * Labels the boxes of the in-store survey and stores its answers. groups() ties each group to its
 * item table, its answer column and its counter table, and both jobs walk it by index, so its
 * order has to match Survey::kGroups and SurveyAnswers. The captions handed to the window come
 * back as the ticked answers, where the same text goes into the answer string and serves as the
 * key of the counter row.
 */
#include "InStoreSurvey.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

struct Group {
    DataSet* items;     // the item table
    const char* text;   // its text column
    const char* answer; // the answer column of 客户调查
    const char* counter;// the counter table
};

std::array<Group, 4> groups()
{
    return {{{&DM().ADODS_rdyy, "入店原因", "入店原因调查", "客户调查入店原因"},
             {&DM().ADODS_bjyl, "比较过的影楼", "比较过几家影楼", "客户调查比较影楼"},
             {&DM().ADODS_xzbd, "最终选择本店的原因", "最终选择本店的原因", "客户调查选择本店"},
             {&DM().ADODS_bdgj, "对本店的感觉", "对本店的感觉", "客户调查本店感觉"}}};
}

} // namespace

std::array<std::optional<QString>, Survey::kBoxes> SurveyBoxCaptions()
{
    std::array<std::optional<QString>, Survey::kBoxes> captions;
    int n = 0;
    const auto all = groups();
    for (size_t g = 0; g < all.size(); ++g) {
        const auto [firstBox, lastBox] = Survey::kGroups[g];
        for (const Record& row : all[g].items->all()) {
            // The count runs on across the tables: with 5 rows in the first one, box 6 gets no
            // caption, the second table's first row is number 6 and is dropped, and its second row
            // labels box 7.
            ++n;
            if (n >= firstBox && n <= lastBox)
                captions[n - 1] = row.text(QString::fromUtf8(all[g].text));
        }
    }
    return captions;
}

QString SurveyAnswerText(const QStringList& ticked)
{
    QString text;
    for (const QString& caption : ticked)
        text += caption + QStringLiteral("；");
    return text;
}

void SaveSurvey(const QString& customerNo, const SurveyAnswers& answers)
{
    std::optional<Record> order;
    if (!customerNo.isEmpty())
        order = DM().ADOQ_sylckhbhxx.first({{QStringLiteral("khbh"), customerNo}});
    // With an empty number, or one that finds no order, the head columns get an empty text and the
    // survey is stored all the same.
    const auto head = [&order](const char* column) { return order ? order->text(QString::fromUtf8(column)) : QString(); };

    Params row{
        {QStringLiteral("调查日期"), dateValue(today())},
        {QStringLiteral("客户编号"), customerNo},
        {QStringLiteral("手工编号"), head("手工编号")},
        {QStringLiteral("会员编号"), head("会员编号")},
        {QStringLiteral("女宾姓名"), head("女宾姓名")},
        {QStringLiteral("男宾姓名"), head("男宾姓名")},
        {QStringLiteral("套系名称"), head("套系名称")},
        {QStringLiteral("套系价格"), order ? order->money(QStringLiteral("套系价格")) : Money()},
    };
    const auto all = groups();
    for (size_t g = 0; g < all.size(); ++g)
        row.push_back({QString::fromUtf8(all[g].answer), SurveyAnswerText(answers[g])});

    Transaction tx(DM().mainADOC);
    DM().insert(QStringLiteral("客户调查"), row);
    for (size_t g = 0; g < all.size(); ++g) {
        const QString counter = QString::fromUtf8(all[g].counter);
        for (const QString& caption : answers[g]) {
            // Each tick counts on its own, so a caption on two ticked boxes counts twice.
            const int counted = DM().exec(QStringLiteral("update [%1] set [数量]=[数量]+1 where [调查项目]=:dcxm").arg(counter),
                                          {{QStringLiteral("dcxm"), caption}});
            // No row matched, so this is the caption's first count; the new row starts at 1
            // because this tick is already part of it.
            if (counted == 0)
                DM().insert(counter, {{QStringLiteral("调查项目"), caption}, {QStringLiteral("数量"), 1}});
        }
    }
    tx.commit();
}

} // namespace pelm
