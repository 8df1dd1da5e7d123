#pragma once

#include "Money.h"
#include "Printout.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace pelm {

// The booking and pickup voucher: one page of 208 × 93 mm listing an order's goods for the couple,
// with a head grid of twelve cells and three columns of goods slots (package goods 1-10 and 11-20,
// extra goods 1-10).
class TqjpzreportForm {
public:
    // The form as designed: fixed captions and headings, sample texts in the head, empty slots.
    static Printout QuickRep1();

    // The names of the slot captions, as (goods name, quantity), in slot order.
    struct Slot {
        QString name;
        QString quantity;
    };
    static const std::vector<Slot>& PackageSlots();  // 20
    static const std::vector<Slot>& ExtraSlots();    // 10
};

// One goods line the voucher lists.
struct VoucherLine {
    QString name;     // 商品名称
    double quantity;  // 数量, printed as a plain number (2, not 2.00)
};

// What a voucher says. The head cells carry their short word and an ASCII colon; the two dates of
// the second row differ between vouchers and are given whole ("预约:2026-06-15").
struct VoucherValues {
    QString studioName;
    QString phone;         // the studio's phone (StudioPhone())
    QString voucherName;   // "预约凭证", "下次取件凭证"
    QString card;          // QRLabel2 "卡号:"
    QString customerNo;    // QRLabel3 "编号:"
    QString package;       // QRLabel10 "套系:"
    QString sample;        // QRLabel11 "选样:" (the booking slip leaves it empty)
    QString orderStaff;    // QRLabel12 "约单:"
    Money receivable;      // QRLabel18 "应收:"
    Money received;        // QRLabel72 "已收:"
    Money owed;            // QRLabel73 "欠款:"
    QString groom;         // QRLabel15 "男宾:"
    QString bride;         // QRLabel16 "女宾:"
    QString groomPhone;    // QRLabel17 "电话:" the groom's mobile
    QString firstDate;     // QRLabel13 whole: "预约:" and the booking date
    QString secondDate;    // QRLabel14 whole: "拍照:" and the shoot date
    QString weddingDate;   // QRLabel19 "婚期:", as the window shows it
    // The lines the voucher lists, in the caller's order; the first 20 package lines and the first
    // 10 extra lines print, the rest are passed over.
    std::vector<VoucherLine> packageGoods;
    std::vector<VoucherLine> extraGoods;
    QDateTime printedAt;   // QRLabel71 "打印日期："; invalid: now
};

Printout VoucherSlip(const VoucherValues& values);

// The goods slots as every voucher fills them (the booking slip, the unfinished-goods voucher, the
// next-pickup voucher, the booking reprint): all 60 slot captions emptied first, then the k-th package
// line into package slot k (1 to 20) and the k-th extra line into extra slot k (1 to 10), without gaps;
// lines past the last slot are not printed and nothing marks it. VoucherSlip calls it.
void FillVoucherSlots(Printout& voucher, const std::vector<VoucherLine>& packageGoods,
                      const std::vector<VoucherLine>& extraGoods);

// The lines a voucher lists out of goods rows (their 商品名称 and 数量), in the rows' order: every row,
// or only those `listed` accepts; a row left out takes no slot.
std::vector<VoucherLine> VoucherLines(const std::vector<Record>& rows,
                                      const std::function<bool(const Record&)>& listed = {});

} // namespace pelm
