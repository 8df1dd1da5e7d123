/*
 * Lays out a one-page voucher and fills it with an order's values. QuickRep1() places the named
 * labels and boxes, and VoucherSlip() takes a fresh copy and overwrites the texts by item name.
 * VoucherLines() picks goods out of records, and FillVoucherSlots() writes such lines into the
 * slots. The item names are the link between the steps: setText() throws for a name the layout
 * lacks, so a label renamed in one place must be renamed in the others.
 */
#include "QjpzreportForm.h"

#include "Clock.h"
#include "Record.h"
#include "YyreportForm.h"

#include <algorithm>

namespace pelm {

namespace {

// The room between the margins, 202 mm. It repeats the page width and side margins set in
// QuickRep1(), so change them together.
constexpr double kBandWidth = 208 - 3 - 3;
const PrintFont kCaption{QStringLiteral("宋体"), 11};
const PrintFont kHeading{QStringLiteral("宋体"), 11, true};
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Steps are 4.7 or 4.8 mm, so slots 4.7 mm high don't overlap. The last one ends at 73.0 + 4.7 =
// 77.7, inside the goods box, whose bottom is at 23.8 + 54.5 = 78.3.
const double kSlotTops[] = {30.2, 34.9, 39.7, 44.5, 49.2, 54.0, 58.7, 63.5, 68.3, 73.0};

// Left edges of the goods name and the quantity, then the column's right edge, in millimetres from
// the left margin. A column ends where the next begins (69.8, 137.6), and the last ends with the
// goods box at 201.1.
struct Column {
    double nameAt, quantityAt, end;
};
const Column kColumnA{2.1, 54.0, 69.8};
const Column kColumnB{69.8, 121.7, 137.6};
const Column kColumnC{137.6, 189.4, 201.1};

// The pair (20, 21) becomes the names "QRLabel20" and "QRLabel21".
std::vector<TqjpzreportForm::Slot> slotNames(std::initializer_list<std::pair<int, int>> numbers)
{
    std::vector<TqjpzreportForm::Slot> out;
    for (const auto& [name, quantity] : numbers)
        out.push_back({QStringLiteral("QRLabel%1").arg(name), QStringLiteral("QRLabel%1").arg(quantity)});
    return out;
}

// Reads ten names starting at `first`, so the table must hold at least first + 10 entries: 20
// package slots serve starts 0 and 10, 10 extra slots serve start 0.
void addSlots(Printout& form, const std::vector<TqjpzreportForm::Slot>& names, std::size_t first, const Column& c)
{
    for (std::size_t i = 0; i < 10; ++i) {
        const TqjpzreportForm::Slot& s = names[first + i];
        const double top = kSlotTops[i];
        // The millimetre taken off keeps a long name clear of the quantity: in the left column the
        // name gets 54.0 - 2.1 - 1 = 50.9 mm.
        form.addLabel(s.name, QRectF(c.nameAt, top, c.quantityAt - c.nameAt - 1, 4.7), QString(), kCaption, kTopLeft);
        form.addLabel(s.quantity, QRectF(c.quantityAt, top, c.end - c.quantityAt - 0.5, 4.7), QString(), kCaption, kTopLeft);
    }
}

QString quantityText(double q)
{
    return QString::number(q, 'g', 15);
}

} // namespace

const std::vector<TqjpzreportForm::Slot>& TqjpzreportForm::PackageSlots()
{
    // The order of the pairs is the slot order, and the label numbers follow no single rule, so
    // they are spelled out. The first ten fill the left column; the eleventh, (38, 46), heads the
    // middle one.
    static const std::vector<Slot> s = slotNames({{20, 21}, {22, 23}, {24, 25}, {26, 27}, {28, 29}, {30, 31}, {32, 33},
                                              {34, 35}, {36, 44}, {37, 45}, {38, 46}, {39, 47}, {40, 48}, {41, 49},
                                              {42, 50}, {43, 51}, {74, 75}, {76, 77}, {78, 79}, {80, 81}});
    return s;
}

const std::vector<TqjpzreportForm::Slot>& TqjpzreportForm::ExtraSlots()
{
    static const std::vector<Slot> s = slotNames(
        {{52, 60}, {53, 61}, {54, 62}, {55, 63}, {56, 64}, {57, 65}, {58, 66}, {59, 67}, {82, 83}, {84, 85}});
    return s;
}

// Each call builds a new printout, so a caller can overwrite its texts without touching another
// voucher.
Printout TqjpzreportForm::QuickRep1()
{
    Printout form;
    form.title = QStringLiteral("预约凭证");
    form.pageMm = QSizeF(208, 93);
    form.marginsMm = QMarginsF(3, 3, 3, 3);

    form.addLabel(QStringLiteral("QRLabel1"), QRectF(0, 2.6, 66, 7), QStringLiteral("影楼名称预约凭证"),
                  PrintFont{QStringLiteral("华文中宋"), 14, true}, kTopLeft);
    form.addLabel(QStringLiteral("QRLabel2"), QRectF(67.7, 4.2, 35, 5), QStringLiteral("卡号："), kCaption, kTopLeft);
    form.addLabel(QStringLiteral("QRLabel3"), QRectF(103.7, 4.2, 40, 5), QStringLiteral("编号："), kCaption, kTopLeft);
    // Right-aligned in a box from 142 to 202 mm, so the phone line ends at the right margin and
    // grows to the left.
    form.addLabel(QStringLiteral("QRLabel70"), QRectF(kBandWidth - 60, 3.7, 60, 6), QStringLiteral("电话：  "),
                  PrintFont{QStringLiteral("宋体"), 12, true}, Qt::AlignRight | Qt::AlignTop);

    // The head grid: two rows of six cells. The third column holds a phone with its area code whole;
    // the second (names) gives it the room.
    const double widths[] = {33.1, 27.6, 37.2, 34.4, 34.4, 34.4};
    // Plain UTF-8 strings, since QStringLiteral takes a literal and not an array element;
    // fromUtf8() converts them below. The three cells with no caption get theirs, with the
    // amounts, from VoucherSlip().
    const char* const rowOne[][2] = {{"QRLabel10", "套系："}, {"QRLabel11", "选样："}, {"QRLabel12", "约单："},
                                     {"QRLabel18", ""},       {"QRLabel72", ""},       {"QRLabel73", ""}};
    const char* const rowTwo[][2] = {{"QRLabel15", "男宾："}, {"QRLabel16", "女宾："}, {"QRLabel17", "电话："},
                                     {"QRLabel13", "预约："}, {"QRLabel14", "拍照："}, {"QRLabel19", "婚期："}};
    // Runs on through the whole form: the twelve head cells take 1 to 12 and the goods box 13.
    int shape = 1;
    for (int row = 0; row < 2; ++row) {
        // The rows touch: 10.6 + 6.6 = 17.2, and 17.2 + 6.6 = 23.8, where the goods box starts. A
        // change in cell height has to move these tops and that box as well.
        const double top = row == 0 ? 10.6 : 17.2;
        double x = 0;
        for (int cell = 0; cell < 6; ++cell) {
            const auto& caption = row == 0 ? rowOne[cell] : rowTwo[cell];
            form.addRectangle(QStringLiteral("QRShape%1").arg(shape++), QRectF(x, top, widths[cell], 6.6));
            form.addLabel(QString::fromUtf8(caption[0]), QRectF(x + 1, top + 1.3, widths[cell] - 1, 5.3),
                          QString::fromUtf8(caption[1]), kCaption, kTopLeft);
            // The left edges come out as 0, 33.1, 60.7, 97.9, 132.3 and 166.7, and the last cell
            // ends at 201.1, flush with the goods box. Widening one column means narrowing
            // another.
            x += widths[cell];
        }
    }

    // The goods box with its three columns of ten slots.
    form.addRectangle(QStringLiteral("QRShape%1").arg(shape++), QRectF(0, 23.8, 201.1, 54.5));
    const char* const headings[][3] = {{"QRLabel4", "QRLabel5", "套系商品"}, {"QRLabel6", "QRLabel7", "套系商品"},
                                       {"QRLabel8", "QRLabel9", "增加商品"}};
    const Column columns[] = {kColumnA, kColumnB, kColumnC};
    // The headings use the same column edges as the slots, so they stay above their names and
    // quantities when a column is moved.
    for (int c = 0; c < 3; ++c) {
        const Column& col = columns[c];
        form.addLabel(QString::fromUtf8(headings[c][0]), QRectF(col.nameAt, 25.4, col.quantityAt - col.nameAt - 1, 4.7),
                      QString::fromUtf8(headings[c][2]), kHeading, kTopLeft);
        form.addLabel(QString::fromUtf8(headings[c][1]), QRectF(col.quantityAt, 25.4, col.end - col.quantityAt - 0.5, 4.7),
                      QStringLiteral("数量"), kHeading, kTopLeft);
    }
    addSlots(form, PackageSlots(), 0, kColumnA);
    addSlots(form, PackageSlots(), 10, kColumnB);
    addSlots(form, ExtraSlots(), 0, kColumnC);

    // The signature line sits below the goods box and ends at 84.9 mm, within the 87 mm left
    // between the top and bottom margins.
    form.addLabel(QStringLiteral("QRLabel68"), QRectF(2.1, 79.9, 50, 5), QStringLiteral("贵宾签字："), kCaption, kTopLeft);
    form.addLabel(QStringLiteral("QRLabel69"), QRectF(67.7, 79.9, 50, 5), QStringLiteral("门市签字："), kCaption, kTopLeft);
    form.addLabel(QStringLiteral("QRLabel71"), QRectF(131.2, 79.9, 70, 5), QStringLiteral("打印日期："), kCaption, kTopLeft);
    return form;
}

// setText() replaces a label's whole text, caption included, so the captions are written again in
// front of the values.
Printout VoucherSlip(const VoucherValues& v)
{
    Printout p = TqjpzreportForm::QuickRep1();
    p.title = v.voucherName;
    p.setText(QStringLiteral("QRLabel1"), v.studioName + v.voucherName);
    p.setText(QStringLiteral("QRLabel2"), QStringLiteral("卡号:") + v.card);
    p.setText(QStringLiteral("QRLabel3"), QStringLiteral("编号:") + v.customerNo);
    p.setText(QStringLiteral("QRLabel10"), QStringLiteral("套系:") + v.package);
    p.setText(QStringLiteral("QRLabel11"), QStringLiteral("选样:") + v.sample);
    p.setText(QStringLiteral("QRLabel12"), QStringLiteral("约单:") + v.orderStaff);
    p.setText(QStringLiteral("QRLabel18"), QStringLiteral("应收:") + v.receivable.text());
    p.setText(QStringLiteral("QRLabel72"), QStringLiteral("已收:") + v.received.text());
    p.setText(QStringLiteral("QRLabel73"), QStringLiteral("欠款:") + v.owed.text());
    p.setText(QStringLiteral("QRLabel15"), QStringLiteral("男宾:") + v.groom);
    p.setText(QStringLiteral("QRLabel16"), QStringLiteral("女宾:") + v.bride);
    p.setText(QStringLiteral("QRLabel17"), QStringLiteral("电话:") + v.groomPhone);
    p.setText(QStringLiteral("QRLabel13"), v.firstDate);
    p.setText(QStringLiteral("QRLabel14"), v.secondDate);
    p.setText(QStringLiteral("QRLabel19"), QStringLiteral("婚期:") + v.weddingDate);

    FillVoucherSlots(p, v.packageGoods, v.extraGoods);

    p.setText(QStringLiteral("QRLabel70"), PhoneLine(v.phone));
    const QDateTime at = v.printedAt.isValid() ? v.printedAt : now();
    p.setText(QStringLiteral("QRLabel71"), QStringLiteral("打印日期：") + at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return p;
}

// Needs a printout that has all the slot labels, as QuickRep1() makes them; setText() throws at
// the first one missing.
void FillVoucherSlots(Printout& voucher, const std::vector<VoucherLine>& packageGoods,
                      const std::vector<VoucherLine>& extraGoods)
{
    const auto fill = [&voucher](const std::vector<TqjpzreportForm::Slot>& places, const std::vector<VoucherLine>& lines) {
        // Emptying first matters when a filled voucher is filled again: with five lines before and
        // three now, slots 4 and 5 would otherwise keep the old goods.
        for (const TqjpzreportForm::Slot& s : places) {
            voucher.setText(s.name, QString());
            voucher.setText(s.quantity, QString());
        }
        // With 23 package lines for 20 slots n is 20; with 3 lines n is 3 and the other 17 slots
        // stay blank.
        const std::size_t n = std::min(places.size(), lines.size());
        for (std::size_t i = 0; i < n; ++i) {
            voucher.setText(places[i].name, lines[i].name);
            voucher.setText(places[i].quantity, quantityText(lines[i].quantity));
        }
    };
    fill(TqjpzreportForm::PackageSlots(), packageGoods);
    fill(TqjpzreportForm::ExtraSlots(), extraGoods);
}

std::vector<VoucherLine> VoucherLines(const std::vector<Record>& rows, const std::function<bool(const Record&)>& listed)
{
    std::vector<VoucherLine> lines;
    // An empty std::function tests false, so the check on `listed` comes first: it lets each row
    // through when no filter is given, whereas calling the empty function would throw.
    for (const Record& r : rows)
        if (!listed || listed(r))
            lines.push_back({r.text(QStringLiteral("商品名称")), r.real(QStringLiteral("数量"))});
    return lines;
}

} // namespace pelm
