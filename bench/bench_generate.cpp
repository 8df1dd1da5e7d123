// Makes the benchmark database: pelm_bench_generate <out.zpd>
// Ten years (2016-2025) of a very busy studio: 100 000 photo orders with their payments and goods
// lines, 60 000 members and a few hundred goods. Same seed, same file contents on every run.
#include "Connection.h"
#include "DatabaseFile.h"
#include "DatabaseSetup.h"
#include "DataSet.h"
#include "DbError.h"
#include "SchemaUpgrade.h"

#include <QDate>
#include <QFileInfo>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>
#include <sqlite3.h>

namespace {

// The order loop steps through the members by 7919, which shares no factor with 60000, so the
// first 60000 orders reach each member once and the remaining 40000 start the same round again.
// Another member count has to keep that property, or some cards end up without an order.
constexpr int kOrders = 100000;
constexpr int kMembers = 60000;
const QDate kFirstDay(2016, 1, 1);
const QDate kLastDay(2025, 12, 31);  // the day the copy was taken: nothing later has happened yet

// splitmix64: small, fast and the same on every compiler (std distributions are not).
class Rng {
public:
    // The draws made in fill come from one generator in program order, so adding, removing or
    // moving a draw changes all the data that follows it. Chained calls are fine for this: since
    // C++17 the arguments of a chain are evaluated from left to right.
    explicit Rng(quint64 seed) : s_(seed) {}
    quint64 next()
    {
        quint64 z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive: 0 would divide by zero, and a negative n turns into a huge unsigned
    // divisor. The result is 0..n-1.
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }
    // Both ends are included: between(7, 60) is 7 + below(54), so 7..60.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, size_t N> const T& pick(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }

private:
    quint64 s_;
};

// Days are numbered from kFirstDay; their texts are made once.
class Days {
public:
    // The table runs from 1976-01-01 to 2026-12-31. The 40 years in front serve birth dates, which
    // are negative day numbers, and the year behind serves weddings and pickups planned past
    // kLastDay.
    Days()
    {
        for (QDate d = kFirstDay.addYears(-40); d <= kLastDay.addYears(1); d = d.addDays(1))
            text_.push_back(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        // Position of day 0 in text_: 40 years with 10 leap days make 14610, so day -1 is entry
        // 14609, 2015-12-31.
        base_ = static_cast<int>(kFirstDay.addYears(-40).daysTo(kFirstDay));
    }
    // No range check: day must lie between -14610 and last() + 365. The furthest used are 36 * 365
    // = 13140 days back and a wedding 240 days after the last booking.
    const std::string& operator[](int day) const { return text_[day + base_]; }
    // The number of kLastDay itself, 3652, so a step has happened when its day is <= last().
    static int last() { return static_cast<int>(kFirstDay.daysTo(kLastDay)); }

private:
    std::vector<std::string> text_;
    int base_ = 0;
};

// Reads the connection's latest error text, so it must be called before another SQLite call on db
// replaces that text. The DbError ends up in main's handler, which removes the unfinished file.
[[noreturn]] void die(sqlite3* db, const char* what)
{
    throw pelm::DbError(QStringLiteral("%1\n%2").arg(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(what)));
}

// 0..n-1, each exactly once in every run of n consecutive i, in an order that changes from run to run;
// so the totals come out exact while neighbouring orders still differ.
int spread(int i, int n)
{
    // The seed depends on the block i / n and on n, so the n values of i in one block share one
    // shift and the sum modulo n meets each result once. With n = 5 and a shift of 3, i = 10..14
    // gives 3, 4, 0, 1, 2. The generator is a local one, so the main sequence of draws does not
    // move.
    Rng r(static_cast<quint64>(i / n) * 0x9E37ull + static_cast<quint64>(n));
    return (i + static_cast<int>(r.next() % static_cast<quint64>(n))) % n;
}

// One prepared insert, bound column by column and run once per row.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) : db_(db)
    {
        // When preparing fails SQLite leaves st_ null, so the throw leaks nothing although the
        // destructor does not run for a half-built object.
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            die(db, sql);
    }
    ~Insert() { sqlite3_finalize(st_); }
    // A copy would finalize the same statement a second time.
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& text(std::string_view s)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy at once. Callers pass temporaries, such
        // as "S" + digits(...), that are gone before run() executes the row. Parameters count from
        // 1, hence the increment before use.
        sqlite3_bind_text(st_, ++i_, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& real(double v)
    {
        sqlite3_bind_double(st_, ++i_, v);
        return *this;
    }
    Insert& integer(qint64 v)
    {
        sqlite3_bind_int64(st_, ++i_, v);
        return *this;
    }
    Insert& null()
    {
        sqlite3_bind_null(st_, ++i_);
        return *this;
    }
    // Ends a row: executes it, then makes the statement and the column counter ready for the next.
    // sqlite3_reset keeps the old bindings, so each row has to bind all its columns in the order
    // of the insert; a skipped one would shift the later values and leave the last parameter with
    // the previous row's value.
    void run()
    {
        if (sqlite3_step(st_) != SQLITE_DONE)
            die(db_, "insert");
        sqlite3_reset(st_);
        i_ = 0;
        ++rows_;
    }
    qint64 rows() const { return rows_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int i_ = 0;
    qint64 rows_ = 0;
};

const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙",
                                 "马", "朱", "胡", "郭", "何", "高", "林", "罗", "郑", "梁", "谢", "宋"};
const char* const kMaleGiven[] = {"伟", "强", "磊", "军", "洋", "勇", "杰", "涛", "明", "超", "刚", "辉",
                                  "鹏", "飞", "鑫", "波", "斌", "宇", "浩", "凯", "志强", "建国", "晓明",
                                  "海涛", "俊杰", "文博", "子轩", "国平", "建华", "永刚"};
const char* const kFemaleGiven[] = {"芳", "娜", "敏", "静", "丽", "艳", "娟", "霞", "燕", "玲", "婷", "雪",
                                    "慧", "莹", "琳", "倩", "颖", "洁", "晶", "欣", "晓燕", "丽娟", "雅琴",
                                    "梦瑶", "思雨", "佳怡", "美玲", "秀英", "桂兰", "春梅"};
const char* const kStaff[] = {"张丽", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵敏", "孙悦",
                              "周婷", "吴昊", "郑爽", "冯琳", "何佳", "高远", "罗欣", "谢婉"};
// A repeated entry is a weight for pick: 本市 fills three of the eight places, 周边县区 two.
const char* const kOrigins[] = {"本市", "本市", "本市", "周边县区", "周边县区", "外省", "网络推广", "老客户介绍"};
const char* const kDistricts[] = {"金水区", "中原区", "二七区", "管城区", "惠济区", "高新区", "经开区", "郑东新区"};
const char* const kRoads[] = {"人民路", "建设路", "文化路", "花园路", "解放路", "中山路", "黄河路", "农业路",
                              "纬五路", "经三路", "桐柏路", "大学路"};
const char* const kEstates[] = {"", "", "阳光小区", "幸福家园", "锦绣花园", "翠竹苑", "金色港湾", "世纪新城"};
const char* const kEmployers[] = {"市第一人民医院", "市实验中学", "中国银行", "工商银行", "电力公司", "市税务局",
                                  "华信科技有限公司", "宏达建设集团", "市中心医院", "移动公司", "市第三中学",
                                  "海创软件有限公司", "个体", "", "", "自由职业"};
const char* const kMemos[] = {"", "", "", "", "", "", "要求外景加拍", "新娘怕晒，安排室内", "老客户，赠送摆台一个",
                              "婚期临近，优先修片", "已改拍照日期", "选片时再议加选"};

struct Package {
    const char* name;
    double price;
    int photos;  // pictures in the package
    int bonus;   // pictures given free
    double cost;
};
// In rising order of price, with the middle rows drawn most often by fill. packageGoods in fill
// uses the same index, so both must keep the same order.
const Package kPackages[] = {
    {"浪漫经典", 1999, 20, 2, 420},   {"温馨甜蜜", 2999, 25, 3, 610},  {"韩式唯美", 3999, 30, 3, 820},
    {"时尚潮流", 4999, 35, 5, 1010},  {"欧式宫廷", 5999, 40, 5, 1230}, {"海景旅拍", 6999, 45, 6, 1650},
    {"中式典藏", 7999, 50, 6, 1780},  {"森系清新", 8999, 55, 8, 1920}, {"星空梦幻", 9999, 60, 8, 2210},
    {"至尊豪华", 12999, 70, 10, 2860}, {"皇家御典", 16800, 80, 12, 3640}, {"环球旅拍", 19999, 90, 15, 5120},
};
// Must be at least 12, the largest number of package lines an order takes, and no more than the
// number of goods, or the search for distinct goods in fill would not end.
constexpr int kPackageGoods = 14;  // goods in every package's list

struct Goods {
    std::string code, name, unit, category, kind;
    double buy = 0, sell = 0;
};

// Makes one article for each name in each size of a group, 298 in all, with prices that rise with
// the size. The result's index is what package lists and extra lines store as their reference to
// an article.
std::vector<Goods> makeGoods(Rng& rng)
{
    struct Group {
        const char* category;
        const char* kind;
        const char* unit;
        std::vector<const char*> names;
        std::vector<const char*> sizes;
        double base;
    };
    const std::vector<Group> groups = {
        {"相册", "实物商品", "本", {"水晶相册", "皮质相册", "杂志册", "木质相册", "韩式相册", "烫金相册"},
         {"8寸", "10寸", "12寸", "14寸", "16寸", "18寸", "20寸"}, 180},
        {"放大", "实物商品", "张", {"放大照片", "油画布放大", "水晶放大", "绒面放大", "丝绸放大"},
         {"16寸", "20寸", "24寸", "30寸", "36寸", "40寸", "48寸", "60寸"}, 120},
        {"相框", "实物商品", "个", {"实木相框", "欧式相框", "金属相框", "亚克力相框", "油画框", "拼框"},
         {"10寸", "12寸", "16寸", "20寸", "24寸", "30寸", "36寸"}, 90},
        {"摆台", "实物商品", "个", {"水晶摆台", "木质摆台", "玻璃摆台", "钻石摆台", "陶瓷摆台"},
         {"5寸", "6寸", "7寸", "8寸", "10寸", "12寸"}, 60},
        {"挂历", "实物商品", "本", {"台历", "挂历", "写真台历"}, {"6寸", "8寸", "10寸", "12寸"}, 80},
        {"数码", "虚拟商品", "套", {"精修入册", "底片光盘", "电子相册MV", "加选精修", "网络相册", "U盘全片"},
         {"10张", "20张", "30张", "50张", "全套"}, 100},
        {"服务", "虚拟商品", "次", {"造型加时", "外景加拍", "礼服升级", "跟妆服务", "化妆升级", "摄像跟拍"},
         {"基础", "标准", "高级", "尊享"}, 200},
        {"写真", "实物商品", "套", {"个人写真", "亲子写真", "孕妇写真", "闺蜜写真"},
         {"简约", "精致", "典藏", "豪华", "臻选", "全家福"}, 300},
        {"水晶", "实物商品", "件", {"水晶内雕", "水晶相片", "水晶钟", "水晶灯", "水晶画", "水晶台"},
         {"6寸", "8寸", "10寸", "12寸", "16寸", "20寸"}, 150},
        {"礼品", "实物商品", "件", {"抱枕", "水晶球", "马克杯", "钥匙扣", "拼图", "钟表"},
         {"小号", "中号", "大号"}, 30},
    };
    std::vector<Goods> out;
    char code[16];
    for (const Group& g : groups) {
        for (const char* n : g.names) {
            for (size_t s = 0; s < g.sizes.size(); ++s) {
                Goods x;
                // Numbered by what is already in out, so the codes run on across the groups
                // without a gap or a repeat: SP0001 to SP0298.
                std::snprintf(code, sizeof code, "SP%04d", static_cast<int>(out.size()) + 1);
                x.code = code;
                x.name = std::string(g.sizes[s]) + n;
                x.unit = g.unit;
                x.category = g.category;
                x.kind = g.kind;
                // Each size step adds 45% of the base, plus 0 to 50 yuan. A 相册 of base 180 costs
                // 180..230 in the first size and 180 * 3.7 = 666..716 in the seventh. Rounding to
                // whole yuan keeps the sums over an order exact.
                x.sell = std::round(g.base * (1.0 + 0.45 * static_cast<double>(s)) + rng.below(6) * 10);
                // The cost is 25% to 44% of the selling price, so an article is not sold below
                // what it cost.
                x.buy = std::round(x.sell * (0.25 + rng.below(20) / 100.0));
                out.push_back(std::move(x));
            }
        }
    }
    return out;
}

// Returns text, not a number, so leading zeros survive.
std::string digits(Rng& rng, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<char>('0' + rng.below(10)));
    return s;
}

// Three digits of prefix and eight drawn ones, 11 in all.
std::string mobile(Rng& rng)
{
    static const char* const prefixes[] = {"130", "133", "135", "136", "138", "139", "150", "152", "158",
                                           "159", "177", "180", "186", "187", "189", "199"};
    std::string s = rng.pick(prefixes);
    return s + digits(rng, 8);
}

std::string address(Rng& rng)
{
    std::string s = "郑州市";
    s += rng.pick(kDistricts);
    s += rng.pick(kRoads);
    s += std::to_string(rng.between(1, 299)) + "号";
    s += rng.pick(kEstates);
    return s;
}

// A member's couple always has the same names, whichever of their orders is looked at.
struct Couple {
    std::string groom, bride;
};
Couple coupleOf(int member)
{
    // The generator is seeded by the member number alone, so the order loop and the later member
    // loop get the same couple without storing it, and the caller's sequence of draws is left
    // alone.
    Rng r(0xC0FFEEull * 1000003ull + static_cast<quint64>(member));
    Couple c;
    c.groom = r.pick(kSurnames);
    c.groom += r.pick(kMaleGiven);
    c.bride = r.pick(kSurnames);
    c.bride += r.pick(kFemaleGiven);
    return c;
}

// Pads to six digits, as in HY000042. Orders, payments, goods lines and the member table get the
// card from here, so they match.
std::string memberCard(int member)
{
    char b[16];
    std::snprintf(b, sizeof b, "HY%06d", member);
    return b;
}

double roundYuan(double v) { return std::round(v); }

// Fills the empty tables through one set of prepared inserts: catalogue first, then each order
// with its payments and goods lines, and the members last, since their totals are summed while the
// orders are made. It opens no transaction of its own and relies on the caller's; a failed insert
// throws DbError.
void fill(sqlite3* db)
{
    Rng rng(20160101);
    const Days days;
    const int lastDay = Days::last();

    // Catalogue: goods, their categories, packages with their goods lists, staff.
    const std::vector<Goods> goods = makeGoods(rng);
    {
        Insert type(db, "insert into [商品类型] ([商品类型],[商品属性]) values (?,?)");
        std::vector<std::string> seen;
        // Takes each category once, at its first article, with that article's 商品属性. This relies on
        // a category having one kind, as in the groups of makeGoods.
        for (const Goods& g : goods) {
            if (std::find(seen.begin(), seen.end(), g.category) != seen.end())
                continue;
            seen.push_back(g.category);
            type.text(g.category).text(g.kind).run();
        }
        // Stock is drawn for physical goods and is 0 for the others, which take no draw.
        Insert ins(db, "insert into [商品信息] ([商品编号],[商品名称],[单位],[进价],[卖价],[商品分类],[商品属性],"
                       "[数量],[面积],[备注]) values (?,?,?,?,?,?,?,?,?,?)");
        for (const Goods& g : goods)
            ins.text(g.code).text(g.name).text(g.unit).real(g.buy).real(g.sell).text(g.category).text(g.kind)
                .integer(g.kind == "实物商品" ? rng.between(0, 400) : 0).integer(0).text("").run();
    }
    // Each package lists kPackageGoods goods; an order's package lines are a prefix of that list.
    std::vector<std::vector<int>> packageGoods;
    {
        Insert pkg(db, "insert into [套系名称] ([套系名称],[套系价格],[赠送张数],[套系成本]) values (?,?,?,?)");
        Insert line(db, "insert into [套系商品] ([套系名称],[商品编号],[商品名称],[数量],[成本价]) values (?,?,?,?,?)");
        for (const Package& p : kPackages) {
            pkg.text(p.name).real(p.price).integer(p.bonus).real(p.cost).run();
            std::vector<int> list;
            // Draws again when an article is already listed, so a package holds 14 different
            // goods.
            while (static_cast<int>(list.size()) < kPackageGoods) {
                const int g = rng.below(static_cast<int>(goods.size()));
                if (std::find(list.begin(), list.end(), g) == list.end())
                    list.push_back(g);
            }
            for (int g : list)
                line.text(p.name).text(goods[g].code).text(goods[g].name).integer(1 + rng.below(2)).real(goods[g].buy).run();
            packageGoods.push_back(std::move(list));
        }
        Insert staff(db, "insert into [员工信息] ([员工姓名],[出生日期],[联系电话],[所在部门],[岗位级别],[基本工资]) "
                         "values (?,?,?,?,?,?)");
        static const char* const depts[] = {"门市部", "摄影部", "化妆部", "后期部"};
        // The department follows i modulo 4 and the first four are 主管, so each of the four
        // departments gets one head and three others.
        for (size_t i = 0; i < std::size(kStaff); ++i)
            staff.text(kStaff[i]).text(days[-rng.between(20 * 365, 35 * 365)]).text(mobile(rng))
                .text(depts[i % 4]).text(i < 4 ? "主管" : "员工").real(2000 + 200 * rng.below(10)).run();
    }

    // The fifty values of a row are bound in this order by several separate chains in the loop,
    // and the row is written by the single run() at the end of the last one. A column added here
    // needs its bind at the same place in those chains.
    Insert order(db,
        "insert into [摄影流程] ([客户编号],[手工编号],[会员编号],[女宾姓名],[男宾姓名],[套系名称],[套系价格],"
        "[结婚日期],[女宾固定电话],[女宾手机],[男宾电话],[男宾手机],[通信地址],[工作单位],[预约时间],[拍照时间],"
        "[选片时间],[取件时间],[选片张数],[预约收款],[拍照收款],[选片收款],[取件收款],[制单人],[二次制单],[预约],"
        "[拍照],[选片],[取件],[拍照收款人],[选片收款人],[应收款],[已收款],[欠款],[套系张数],[拍照张数],[定单部门],"
        "[套系打折],[套系补款],[补款总额],[推荐人员],[备注信息],[客源地],[女宾通信地址],[女宾工作单位],[出生日期],"
        "[赠送张数],[审核意见],[审核人],[操作人员]) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Insert payment(db, "insert into [交款明细] ([会员编号],[客户编号],[交款项目],[金额],[交款时间],[门市人员],"
                       "[业绩项目],[操作人员]) values (?,?,?,?,?,?,?,?)");
    Insert packageLine(db, "insert into [摄影套系商品] ([会员编号],[客户编号],[商品名称],[数量],[商品编号],[制作完成],"
                           "[完成日期],[负责人],[取件日期],[取件],[出库]) values (?,?,?,?,?,?,?,?,?,?,?)");
    Insert extraLine(db, "insert into [摄影增加商品] ([会员编号],[客户编号],[商品名称],[单价],[数量],[服务人员],"
                         "[商品编号],[制作完成],[完成日期],[负责人],[取件日期],[取件],[出库]) "
                         "values (?,?,?,?,?,?,?,?,?,?,?,?,?)");

    // Indexed by member number, which starts at 1, so entry 0 stays unused.
    std::vector<double> spent(kMembers + 1);  // paid by each member, for the VIP totals
    // Binds one column either way, so the columns after it keep their places. The return type is
    // written out because a deduced one would be a copy of the Insert, which is deleted.
    auto dateOrNull = [&](Insert& ins, int day, bool happened) -> Insert& {
        return happened ? ins.text(days[day]) : ins.null();
    };

    for (int i = 1; i <= kOrders; ++i) {
        // Every card gets one order; 40 000 couples come back (baby, family or anniversary pictures).
        const int member = static_cast<int>((static_cast<qint64>(i - 1) * 7919) % kMembers) + 1;
        const std::string card = memberCard(member);
        const std::string khbh = "KH" + std::to_string(i);
        const Couple couple = coupleOf(member);
        // The middle packages sell best: the sum of two draws.
        int pkgIndex = rng.below(8);
        // Of the 40 pairs of draws, one gives index 0 and one gives 11, but five give each index
        // from 4 to 7. The limit keeps the index inside the table should it get shorter.
        pkgIndex = std::min<int>(pkgIndex + rng.below(5), std::size(kPackages) - 1);
        const Package& pkg = kPackages[pkgIndex];

        // Orders come in date order, a few a day, then go through shoot, selection and pickup.
        const int booked = static_cast<int>(static_cast<qint64>(i - 1) * lastDay / kOrders) + rng.below(2);
        // Each step is at least one day after the one before, so no two steps of an order share a
        // day; the sorting of payments by day below depends on that. Pickup comes 23 to 115 days
        // after booking.
        const int shot = booked + rng.between(7, 60);
        const int selected = shot + rng.between(5, 15);
        const int finished = selected + rng.between(10, 25);
        const int pickup = finished + rng.between(1, 15);
        const int wedding = booked + rng.between(30, 240);
        // The days rise, so a picked up order is also selected and shot. Orders booked near the
        // end of the period stay open at some step, which leaves unfinished work and unpaid
        // balances in the data.
        const bool isShot = shot <= lastDay, isSelected = selected <= lastDay, isPicked = pickup <= lastDay;

        // Extra goods are chosen at selection.
        struct Extra {
            int goods;
            int qty;
            const char* by;
        };
        std::vector<Extra> extras;
        const int nExtra = isSelected ? ((i * 7 + rng.below(3)) % 11) : 0;  // 0..10, five on average
        double extraSum = 0;
        for (int k = 0; k < nExtra; ++k) {
            // The braces evaluate left to right, which fixes the order of the three draws. The
            // same article may be drawn twice for one order and then makes two lines.
            Extra e{rng.below(static_cast<int>(goods.size())), 1 + (rng.chance(20) ? 1 : 0), rng.pick(kStaff)};
            extraSum += goods[e.goods].sell * e.qty;
            extras.push_back(e);
        }
        const double discount = rng.chance(25) ? 100.0 * rng.between(1, 8) : 0.0;
        const double upgrade = rng.chance(15) ? 100.0 * rng.between(2, 20) : 0.0;
        const double extraTotal = upgrade + extraSum;
        // With a package of 4999, a discount of 300, an upgrade of 500 and extras of 680,
        // extraTotal is 1180 and due is 5879. All parts are whole yuan, and the discount of at
        // most 800 stays well below the cheapest package.
        const double due = pkg.price - discount + extraTotal;

        // Payments: two to six, each on the day of its step; only steps already reached are paid.
        struct Pay {
            const char* item;
            int day;
            int weight;
            const char* performance;
        };
        // The last two entries fall on the shoot and selection days again, so an order with five
        // or six payments has two on the same day. The weights are shares of the amount due,
        // relative to the payments the order really has.
        const Pay plan[] = {{"预约收款", booked, 3, "一次业绩"}, {"拍照收款", shot, 3, "一次业绩"},
                            {"选片收款", selected, 2, "二次业绩"}, {"取件收款", pickup, 2, "二次业绩"},
                            {"套系补款", shot, 1, "一次业绩"},     {"加选补款", selected, 1, "二次业绩"}};
        const int nPay = 2 + spread(i, 5);  // 2..6, four on average
        // With two payments the second is the pickup; otherwise steps in plan order.
        int steps[6] = {0, 1, 2, 3, 4, 5};
        // Two payments are booking and pickup, weighted 3 to 2. Three payments are booking, shoot
        // and selection.
        if (nPay == 2)
            steps[1] = 3;
        int weights = 0;
        for (int k = 0; k < nPay; ++k)
            weights += plan[steps[k]].weight;
        double paidAt[4] = {0, 0, 0, 0};  // booking, shoot, selection, pickup
        double paid = 0, left = due;
        const char* cashier = rng.pick(kStaff);
        for (int k = 0; k < nPay; ++k) {
            const Pay& p = plan[steps[k]];
            // The last payment takes what rounding left over, so the plan adds up to due exactly.
            // For 5879 in four payments with weights 3, 3, 2, 2 the amounts are 1764, 1764, 1176
            // and the remaining 1175.
            const double amount = (k == nPay - 1) ? left : roundYuan(due * p.weight / weights);
            // Taken off before the date test: a payment still to come must also lower left, or the
            // last one would include its amount.
            left -= amount;
            // A payment after the last day gets no row and does not count as paid; it shows up as
            // 欠款, which is due - paid.
            if (p.day > lastDay)
                continue;
            // Goes by the day, not by the position in the plan, so 套系补款 is added to the shoot's
            // sum and 加选补款 to the selection's. The four sums together therefore equal paid.
            const int step = (p.day == booked) ? 0 : (p.day == shot ? 1 : (p.day == selected ? 2 : 3));
            paidAt[step] += amount;
            paid += amount;
            payment.text(card).text(khbh).text(p.item).real(amount).text(days[p.day]).text(rng.pick(kStaff))
                .text(p.performance).text(k == 0 ? "超级用户" : cashier).run();
        }
        // Members with two orders collect both here; the member rows read it after the loop.
        spent[member] += paid;

        const std::string brideMobile = mobile(rng), groomMobile = mobile(rng);
        const std::string home = address(rng);
        const char* maker = rng.pick(kStaff);
        const char* second = isSelected ? rng.pick(kStaff) : "";
        const int pickedPhotos = isSelected ? pkg.photos + rng.below(30) : 0;
        // Starts the order row, which stays open over the next statements. The optional 手工编号 takes
        // the two-digit year of the booking, so one booked in 2018 starts with S18 and ends in
        // five digits.
        order.text(khbh)
            .text(rng.chance(30) ? "S" + days[booked].substr(2, 2) + digits(rng, 5) : std::string())
            .text(card).text(couple.bride).text(couple.groom).text(pkg.name).real(pkg.price)
            .text(days[wedding])
            .text(rng.chance(20) ? "0371-6" + digits(rng, 7) : std::string())
            .text(brideMobile).text(rng.chance(30) ? "0371-6" + digits(rng, 7) : std::string()).text(groomMobile)
            .text(home).text(rng.pick(kEmployers));
        // Written even when a day lies past the last one, as the planned date; the four flags
        // bound next say which steps have been reached.
        order.text(days[booked]).text(days[shot]).text(days[selected]).text(days[pickup]);
        // The booking flag is fixed at 1, since each order has been booked. For 推荐人员, substr(0, 3)
        // takes three bytes, one Chinese character in UTF-8, which is the groom's surname.
        order.integer(pickedPhotos).real(paidAt[0]).real(paidAt[1]).real(paidAt[2]).real(paidAt[3])
            .text(maker).text(second)
            .integer(1).integer(isShot).integer(isSelected).integer(isPicked)
            .text(isShot ? rng.pick(kStaff) : "").text(isSelected ? rng.pick(kStaff) : "")
            .real(due).real(paid).real(due - paid)
            .integer(pkg.photos).integer(isShot ? pkg.photos * 3 + rng.below(60) : 0).text("门市部")
            .real(discount).real(upgrade).real(extraTotal)
            .text(rng.chance(12) ? couple.groom.substr(0, 3) + rng.pick(kMaleGiven) : std::string())
            .text(rng.pick(kMemos)).text(rng.pick(kOrigins))
            .text(rng.chance(40) ? address(rng) : std::string()).text(rng.chance(40) ? rng.pick(kEmployers) : "");
        const int born = booked - rng.between(22 * 365, 36 * 365);
        // Here the condition means that the birth date is known, not that a day has come: about
        // 15% of the orders get NULL.
        dateOrNull(order, born, rng.chance(85))
            .integer(pkg.bonus).text(rng.chance(5) ? "同意打折" : "").text(rng.chance(5) ? "张丽" : "")
            .text(maker).run();

        // Package lines: the package's list, eight to twelve of its goods.
        const int nPackage = 8 + spread(i, 5);
        // nPackage is at most 12 and the list has 14 entries, so the index stays inside. The count
        // uses the same spread(i, 5) as the payments, so the two move together: an order with 2
        // payments has 8 package lines, one with 6 has 12.
        const std::vector<int>& list = packageGoods[pkgIndex];
        const char* maker2 = rng.pick(kStaff);
        for (int k = 0; k < nPackage; ++k) {
            const Goods& g = goods[list[k]];
            const int done = finished + rng.below(3);
            const bool isDone = done <= lastDay;
            // The first article of the list is ordered twice, the others once.
            packageLine.text(card).text(khbh).text(g.name).integer(1 + (k == 0 ? 1 : 0)).text(g.code)
                .integer(isDone);
            // Completion and pickup are two separate states, each with its own flag and a date
            // that is NULL until it is reached. 出库 is set for finished physical goods, as the
            // others have nothing to take from stock.
            dateOrNull(packageLine, done, isDone).text(isDone ? maker2 : "");
            dateOrNull(packageLine, pickup, isPicked).integer(isPicked)
                .integer(isDone && g.kind == "实物商品").run();
        }
        for (const Extra& e : extras) {
            const Goods& g = goods[e.goods];
            const int done = finished + rng.below(3);
            const bool isDone = done <= lastDay;
            // Price and quantity are those summed into extraSum, so the extra lines of an order
            // add up to the part of due that comes from them.
            extraLine.text(card).text(khbh).text(g.name).real(g.sell).integer(e.qty).text(e.by).text(g.code)
                .integer(isDone);
            dateOrNull(extraLine, done, isDone).text(isDone ? maker2 : "");
            dateOrNull(extraLine, pickup, isPicked).integer(isPicked)
                .integer(isDone && g.kind == "实物商品").run();
        }
    }

    Insert member(db, "insert into [贵宾信息] ([会员卡号],[身份证号],[男宾姓名],[女宾姓名],[联系电话],[消费汇总],"
                      "[会员积分],[积分返利],[剩余积分],[照片]) values (?,?,?,?,?,?,?,?,?,?)");
    // Runs after the orders because spent is complete only then.
    for (int m = 1; m <= kMembers; ++m) {
        const Couple c = coupleOf(m);
        // One point for each full ten yuan: 5879 paid gives 587. A fifth of the members have used
        // up to 59% of theirs, and the rest goes into 剩余积分.
        const double points = std::floor(spent[m] / 10.0);
        const double used = rng.chance(20) ? std::floor(points * rng.below(60) / 100.0) : 0.0;
        const std::string birth = days[-rng.between(22 * 365, 36 * 365)];
        // Eighteen characters: 410 and three digits, the birth date without its dashes (1985-03-07
        // becomes 19850307), then four digits.
        std::string id = "410" + digits(rng, 3);
        id += birth.substr(0, 4) + birth.substr(5, 2) + birth.substr(8, 2);
        id += digits(rng, 4);
        member.text(memberCard(m)).text(id).text(c.groom).text(c.bride).text(mobile(rng)).real(spent[m])
            .real(points).real(used).real(points - used).text("").run();
    }

    std::printf("摄影流程 %lld, 交款明细 %lld, 摄影套系商品 %lld, 摄影增加商品 %lld, 贵宾信息 %lld, 商品信息 %zu\n",
                order.rows(), payment.rows(), packageLine.rows(), extraLine.rows(), member.rows(), goods.size());
}

} // namespace

// Opens an existing file as the program does (a file of an older layout is upgraded there) and says
// how long that took, so that the benchmarks start from a file of the current layout.
int openAsTheProgramDoes(const char* file)
{
    const QString path = QString::fromLocal8Bit(file);
    // Read before the open, because the open itself upgrades an older file and the earlier version
    // could no longer be told.
    const int before = pelm::checkDatabaseFile(path, pelm::defaultDatabasePassword(), false).schemaVersion;
    const auto start = std::chrono::steady_clock::now();
    try {
        // The connection ends with the try block, so the time measured below includes its
        // destruction.
        pelm::Connection conn;
        conn.setDatabase(path, pelm::defaultDatabasePassword());
        conn.open();
    } catch (const pelm::DbError& e) {
        std::fprintf(stderr, "pelm_bench_generate: %s\n", e.what());
        return 1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (before < pelm::kSchemaVersion)
        std::printf("%s upgraded by its first open from schema version %d to %d in %.1f s\n", file, before,
                    pelm::kSchemaVersion, s);
    else
        std::printf("%s at schema version %d\n", file, before);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0)
        return openAsTheProgramDoes(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelm_bench_generate <out.zpd>\n"
                             "       pelm_bench_generate --open <file.zpd>   (upgrades a file of an older layout)\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString sqlDir = QStringLiteral(PELM_SQL_DIR);
    // Besides protecting an existing file, this makes the removal in the handler below harmless to
    // other data: what is deleted there was made by this run.
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "pelm_bench_generate: %s exists already; remove it first\n", argv[1]);
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        // The schema comes first, as the seed rows need its tables.
        pelm::createDatabaseFromScripts(path, pelm::defaultDatabasePassword(),
                                        {sqlDir + QStringLiteral("/schema.sql"), sqlDir + QStringLiteral("/seed.sql")});
        pelm::Connection conn;
        conn.setDatabase(path, pelm::defaultDatabasePassword());
        conn.open();
        // The whole file fits in memory, so the indexes grow without pages being spilled and re-read.
        conn.execScript(QStringLiteral("PRAGMA cache_size = -1500000;"));
        // Dropping the indexes, filling and rebuilding are one transaction, which spares a commit
        // for each of the many inserts. It is declared after conn and so is destroyed before it.
        pelm::Transaction tx(conn);
        // Indexes are built once over the full tables (a sort) rather than grown row by row; the
        // schema ends up exactly as the scripts made it.
        QStringList indexes;
        {
            // Indexes without sql are those SQLite makes itself for primary keys and unique
            // constraints; they cannot be dropped and stay in place during the fill.
            pelm::DataSet list(&conn, QStringLiteral("indexes"),
                               QStringLiteral("select [sql],[name] from sqlite_master where type='index' and sql is not null"));
            list.open();
            for (list.first(); !list.eof(); list.next()) {
                // The statement is kept before the drop, since the index's row in sqlite_master
                // disappears with it.
                indexes << list.field(0).asString();
                conn.execScript(QStringLiteral("DROP INDEX [%1];").arg(list.field(1).asString()));
            }
        }
        // Works on the raw handle of the same connection, so its inserts belong to the open
        // transaction. Its statements are finalized when it returns, before the indexes are built
        // and the connection is closed.
        fill(conn.handle());
        for (const QString& sql : indexes)
            conn.execScript(sql + QLatin1Char(';'));
        // As every file the program upgrades, and the delivered one, the file carries planner statistics.
        pelm::analyse(conn.handle());
        tx.commit();
        conn.close();
    } catch (const pelm::DbError& e) {
        std::fprintf(stderr, "pelm_bench_generate: %s\n", e.what());
        // The transaction and the connection are already destroyed when the handler runs, so they
        // no longer hold the file.
        QFile::remove(path);
        return 1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s made in %.1f s\n", argv[1], s);
    return 0;
}
