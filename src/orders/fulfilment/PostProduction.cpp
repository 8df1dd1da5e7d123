/*
 * Records which goods of an order are finished and issues them from stock. Lines are copied into
 * two work tables, marked there through a CompletionEntry that passes CheckCompletion and becomes
 * marks in MarksOf, and read back by PostProductionLines. SavePostProduction then writes the marks
 * to the goods lines and calls StockOutOnCompletion for those finished but not yet issued. Marks,
 * ledger rows and stock changes share one transaction, so the ledger and the stock cannot part
 * from the 出库 flags.
 */
#include "PostProduction.h"

#include "Clock.h"
#include "PelmarDM.h"
#include "Values.h"

namespace pelm {

namespace {

const QString kPackageWork = QStringLiteral("临时后期套系商品");
const QString kExtraWork = QStringLiteral("临时后期增加商品");

// An insert from a select pairs columns by position, so both lists must keep the same order; this
// is how the line's 制作完成 lands in 已完成.
void fill(const QString& work, const QString& lines, const QString& customerNo)
{
    // In the order the order's goods query (select * ... where [客户编号]=:khbh) returns the lines.
    DM().exec(QStringLiteral("insert into [%1] ([编号],[商品名称],[数量],[已完成],[完成日期],[负责人],[商品编号],[出库]) "
                             "select [编号],[商品名称],[数量],[制作完成],[完成日期],[负责人],[商品编号],[出库] "
                             "from [%2] where [客户编号]=:khbh")
                  .arg(work, lines),
              {{QStringLiteral("khbh"), customerNo}});
}

} // namespace

void EmptyPostProductionWorkTables()
{
    Transaction tx(DM().mainADOC);
    DM().remove(kPackageWork, {});
    DM().remove(kExtraWork, {});
    tx.commit();
}

// The old rows go in the same transaction that brings the new ones, so the two tables cannot end
// up showing different orders.
void LoadPostProductionLines(const QString& customerNo)
{
    Transaction tx(DM().mainADOC);
    DM().remove(kPackageWork, {});
    DM().remove(kExtraWork, {});
    fill(kPackageWork, QStringLiteral("摄影套系商品"), customerNo);
    fill(kExtraWork, QStringLiteral("摄影增加商品"), customerNo);
    tx.commit();
}

// An unfinished entry passes with whatever date or employee it holds, since MarksOf discards both.
// For a finished one the blank test precedes the parse, so that an empty field gets its own
// message.
Check CheckCompletion(const CompletionEntry& e)
{
    if (!e.finished)
        return std::nullopt;
    if (e.dateText.trimmed().isEmpty())
        return Refusal{PostProductionText::DateEmpty, Icon::Error, QStringLiteral("DateEdit1"), {}};
    if (!parseDateText(e.dateText).isValid())
        return Refusal{PostProductionText::DateInvalid, Icon::Error, QStringLiteral("DateEdit1"), {}};
    if (e.staff.isEmpty())
        return Refusal{PostProductionText::StaffEmpty, Icon::Error, QStringLiteral("ComboBox2"), {}};
    return std::nullopt;
}

// Expects an entry that CheckCompletion has passed; the date is parsed again here without another
// test.
CompletionMarks MarksOf(const CompletionEntry& e)
{
    if (!e.finished)
        return {};
    return {true, parseDateText(e.dateText), e.staff};
}

std::vector<PostProductionLine> PostProductionLines(const std::vector<Record>& workRows)
{
    std::vector<PostProductionLine> lines;
    lines.reserve(workRows.size());
    for (const Record& r : workRows) {
        PostProductionLine l;
        l.id = r.integer(QStringLiteral("编号"));
        l.name = r.text(QStringLiteral("商品名称"));
        l.quantity = r.integer(QStringLiteral("数量"));
        l.finished = r.boolean(QStringLiteral("已完成"));
        l.finishedOn = r.date(QStringLiteral("完成日期"));
        l.staff = r.text(QStringLiteral("负责人"));
        l.code = r.text(QStringLiteral("商品编号"));
        l.issued = r.boolean(QStringLiteral("出库"));
        lines.push_back(l);
    }
    return lines;
}

// Setting the flag comes first and serves as the claim on the line; the ledger row and the stock
// follow once it has succeeded. An error after that must undo the flag too, which is why the
// caller's transaction is needed.
bool StockOutOnCompletion(const QString& lineTable, const PostProductionLine& line, const PostProductionOrder& order)
{
    // The flag is set only where the file still holds the line as not issued.
    const int flagged = DM().exec(QStringLiteral("update [%1] set [出库]=1 where [编号]=:bh and [出库]=0").arg(lineTable),
                                  {{QStringLiteral("bh"), line.id}});
    // No row changed means that the line is issued already or is gone, so the ledger and the stock
    // stay untouched.
    if (flagged == 0)
        return false;

    // If the goods code is not found, these defaults stand: the ledger row is still written, with
    // the default price, and no stock moves because kind is empty.
    qint64 stock = 0;
    Money price;
    QString kind;
    if (const auto goods = DM().ADOQ_spbhxx.first({{QStringLiteral("spbh"), line.code}})) {
        stock = goods->integer(QStringLiteral("数量"));
        price = goods->money(QStringLiteral("卖价"));
        kind = goods->text(QStringLiteral("商品属性"));
    }
    const QString channel = lineTable == QStringLiteral("摄影增加商品") ? PostProductionText::ExtraChannel
                                                                       : PostProductionText::PackageChannel;
    // The sale is dated by the day of the save, not by the line's 完成日期. A price of 80 and a
    // quantity of 3 give a 总金额 of 240.
    DM().insert(QStringLiteral("销售单明细"), {{QStringLiteral("销售日期"), today()},
                                               {QStringLiteral("商品编号"), line.code},
                                               {QStringLiteral("商品名称"), line.name},
                                               {QStringLiteral("数量"), line.quantity},
                                               {QStringLiteral("单价"), price},
                                               {QStringLiteral("总金额"), price.times(line.quantity)},
                                               {QStringLiteral("客户编号"), order.customerNo.trimmed()},
                                               {QStringLiteral("客户姓名"), order.groom.trimmed()},
                                               {QStringLiteral("门市人员"), order.salesperson.trimmed()},
                                               {QStringLiteral("销售途径"), channel}});
    // The stock is read anew on each call, so two lines of the same goods in one save add up: 10
    // less 3 gives 7, then less 2 gives 5. A stock of 2 less 3 is stored as -1.
    if (kind == QStringLiteral("实物商品"))
        DM().update(QStringLiteral("商品信息"), {{QStringLiteral("数量"), stock - line.quantity}},
                    {{QStringLiteral("商品编号"), line.code}});
    return true;
}

int SavePostProduction(const PostProductionOrder& order)
{
    int issued = 0;
    Transaction tx(DM().mainADOC);
    const auto save = [&](const QString& table, const std::vector<PostProductionLine>& lines) {
        for (const PostProductionLine& l : lines) {
            DM().updateOne(table,
                           {{QStringLiteral("制作完成"), l.finished},
                            {QStringLiteral("完成日期"), dateValue(l.finishedOn)},
                            {QStringLiteral("负责人"), l.staff}},
                           {{QStringLiteral("编号"), l.id}});
            // l.issued dates from loading and merely spares the call; the stored flag tested in
            // StockOutOnCompletion decides. A line issued earlier still has its marks rewritten,
            // but its issue is not taken back.
            if (l.finished && !l.issued && StockOutOnCompletion(table, l, order))
                ++issued;
        }
    };
    save(QStringLiteral("摄影套系商品"), order.package);
    save(QStringLiteral("摄影增加商品"), order.extra);
    tx.commit();
    return issued;
}

} // namespace pelm
