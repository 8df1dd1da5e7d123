/*
 * Fills empty tables of the open database with rows computed by SQL arithmetic, without random
 * numbers or the current date, so the same database gets the same rows on each run.
 * AddWhatTheFileLacks numbers the staff into a temporary table, then walks the list from fills()
 * in order, skips tables that hold rows, and runs the statements of the others after expand() has
 * replaced their placeholders. The temporary table has to exist for as long as statements run,
 * because the STAFF placeholder reads it. Everything up to the commit is one transaction, and
 * later statements see the rows of earlier ones.
 */
#include "Seed.h"

#include "Connection.h"
#include "DbError.h"
#include "PelmarDM.h"
#include "Record.h"

#include <QRegularExpression>
#include <QStringList>

namespace dump {

namespace {

using pelm::DM;

// The name goes into the SQL as it stands, because a table name cannot be a bound parameter.
// Callers therefore pass it already quoted, as [name] or temp.[name]. No record at all counts as
// 0, the same as an empty table.
long long rowsOf(const QString& table)
{
    const auto r = DM().firstOf(QStringLiteral("select count(*) as [n] from %1").arg(table));
    return r ? r->integer(QStringLiteral("n")) : 0;
}

// Every SQL text below is the tool's own, with nothing typed or read pasted into it; these
// placeholders are expanded before it runs:
//   K(n)        with recursive k(x): x from 0 to n - 1, written before the insert
//   STAFF(e)    the staff member at e round the register (e any whole number)
//   DAY(e)      a day of the ten years 2016-01-01 .. 2025-12-31 (3653 days), e any whole number
QString expand(QString sql)
{
    // The limit is n - 1 because the recursion adds x+1 while x is below it: K(300) becomes x<299,
    // whose last row is 299, so 300 rows from 0. The first row does not depend on the limit, so
    // even K(0) would give one row. Only the first K in a statement is replaced, and a statement
    // without one passes through unchanged.
    static const QRegularExpression k(QStringLiteral("K\\((\\d+)\\)"));
    QRegularExpressionMatch m = k.match(sql);
    if (m.hasMatch())
        sql.replace(m.capturedStart(), m.capturedLength(),
                    QStringLiteral("with recursive k(x) as (select 0 union all select x+1 from k where x<%1)")
                        .arg(m.captured(1).toLongLong() - 1));
    // The innermost parentheses first, so that an expression may hold calls of its own.
    static const QRegularExpression call(QStringLiteral("(STAFF|DAY)\\(([^()]*(\\([^()]*\\)[^()]*)*)\\)"));
    // Each pass searches the changed text from the start, since a replacement moves everything
    // behind it. The pattern allows one level of parentheses inside the argument, as in
    // DAY((x/5)*3653/4000); a call nested deeper does not match and would stay in the SQL as
    // written. The loop ends because neither replacement text brings in a new STAFF or DAY call
    // beyond those in the argument itself.
    for (;;) {
        m = call.match(sql);
        if (!m.hasMatch())
            break;
        const QString e = m.captured(2);
        // The argument is put in parentheses so that the modulo applies to all of it, as x/5+x%5*3
        // needs. With eight staff, STAFF(x*3) at x=5 looks up position 15%8=7, the last one;
        // DAY(x*37) at x=100 gives 3700%3653=47, which is 2016-02-17. A single arg call replaces
        // the lowest marker, %1, and leaves the rest alone. The %36 in %3653 also reads as a
        // marker, so a second arg call here would destroy the modulo.
        const QString by = m.captured(1) == QLatin1String("STAFF")
                               ? QStringLiteral("(select [n] from temp.[dump_staff] where [i]=(%1)%(select count(*) from temp.[dump_staff]))").arg(e)
                               : QStringLiteral("date('2016-01-01',((%1)%3653)||' days')").arg(e);
        sql.replace(m.capturedStart(), m.capturedLength(), by);
    }
    return sql;
}

// One table and all it takes to fill it. Whether the table is empty is checked once, before the
// first statement, so the three statements of [销售单明细] run together or not at all.
struct Fill {
    // The bare name in UTF-8: brackets are added where it goes into SQL, and it is reported
    // without them.
    const char* table;
    // Run in this order, each after expand(). K(n), where used, opens the statement, and further
    // named queries follow it after a comma. Goods, expense items, members and grades are joined
    // by position, counted as the rows with a smaller [编号]: numbers 2, 5 and 9 give positions 0, 1
    // and 2, so x modulo the count meets a row despite gaps. Amounts are divided by 100.0, since
    // 7920/100 in whole numbers would drop the 20 cents.
    QStringList statements;
};

// The order of entries matters, as later ones read tables filled earlier: [固定费用支出] takes its items
// from [费用项目], [单项收入] sums [单项收入明细], and [婚纱租售] looks up prices in [婚纱库]. The rentals build the
// dress number from (x*7)%300+1 in two places, which must agree with each other and with the
// K(300) that makes A001 to A300, or the price comes out null. Other sources, such as [商品信息] and
// [摄影流程], are not filled here.
const std::vector<Fill>& fills()
{
    // In [单项收入明细] x/3 numbers the orders from zero, and those divisible by 4 keep just their first
    // line: LW1 has one, LW2 has three. In [单项收入] LW2 (x=1) is picked up and fully paid, LW11
    // (x=10) is picked up but owes all beyond the deposit, and LW6 (x=5) is not picked up. In
    // [婚纱租售] ZS4 (x=3) misses the second payment and owes 30 % of the price.
    static const std::vector<Fill> all = {
        // Petty cash: a few items a day, amounts of every cent from 0.01 to 500.00, and among them
        // amounts whose double lies just off the cent (0.29, 1.15, 4.35, and 1.005 as typed).
        {"现金支出",
         {QStringLiteral("K(20000) insert into [现金支出] ([支出原因],[支出金额],[支款人],[支出日期]) select "
                         "case x%10 when 0 then '午饭' when 1 then '打车' when 2 then '快递费' when 3 then '文具' when 4 then '饮用水' "
                         "when 5 then '花材' when 6 then '道具' when 7 then '清洁用品' when 8 then '停车费' else '茶点' end,"
                         "case when x%97=0 then 0.29 when x%89=0 then 1.15 when x%83=0 then 4.35 when x%79=0 then 1.005 "
                         "else ((x*7919)%50000+1)/100.0 end,STAFF(x*3),DAY(x*37) from k")}},
        {"费用项目",
         {QStringLiteral("insert into [费用项目] ([项目名称]) values ('房租'),('水费'),('电费'),('网络费'),('广告费'),"
                         "('物业费'),('设备维护'),('样片制作')")}},
        {"固定费用支出",
         {QStringLiteral("K(5000), f(j,n) as (select (select count(*) from [费用项目] b where b.[编号]<a.[编号]),a.[项目名称] "
                         "from [费用项目] a) insert into [固定费用支出] ([项目],[金额],[日期]) "
                         "select f.n,((x*104729)%1000000+10000)/100.0,DAY(x*53) from k join f on f.j=x%(select count(*) from f) order by x")}},
        {"员工奖励",
         {QStringLiteral("K(7300) insert into [员工奖励] ([员工姓名],[奖励原因],[奖励金额],[奖励日期],[经理签字]) "
                         "select STAFF(x),'客户表扬',(5000+(x*131)%10000)/100.0,DAY(x/2),'店长' from k")}},
        {"员工处罚",
         {QStringLiteral("K(3650) insert into [员工处罚] ([员工姓名],[处罚原因],[处罚金额],[处罚日期],[经理签字]) "
                         "select STAFF(x*7),'迟到',(2000+(x*37)%5000)/100.0,DAY(x),'' from k")}},
        // Commission rates of both kinds, with rates whose products land on half a cent.
        {"金额业绩提成",
         {QStringLiteral("insert into [金额业绩提成] ([满以下金额],[一次业绩提成],[二次业绩提成]) values "
                         "(0,0.01,0.02),(50000,0.015,0.025),(100000,0.02,0.03),(200000,0.025,0.035)")}},
        {"员工业绩提成",
         {QStringLiteral("insert into [员工业绩提成] ([员工姓名],[一次业绩提成],[二次业绩提成]) "
                         "select [员工姓名],0.01+([编号]%5)*0.005,0.02+([编号]%3)*0.0075 from [员工信息] order by [编号]")}},
        // The shoot staff of every order shot, round the staff register.
        {"拍照服务人员",
         {QStringLiteral("insert into [拍照服务人员] ([会员卡号],[客户编号],[拍照日期],[摄影师],[摄影助理],[化妆师],[化妆助理],[数码美工],[美工助理]) "
                         "select o.[会员编号],o.[客户编号],o.[拍照时间],STAFF(o.rowid),STAFF(o.rowid+3),STAFF(o.rowid+5),'',"
                         "STAFF(o.rowid+7),'' from [摄影流程] o where o.[拍照]<>0 order by o.rowid")}},
        // Every finished goods line issued on its finishing day, and some points rebates.
        {"销售单明细",
         {QStringLiteral("insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
                         "select l.[完成日期],l.[商品编号],l.[商品名称],l.[数量],coalesce(g.[卖价],0),l.[数量]*coalesce(g.[卖价],0),"
                         "l.[客户编号],'',l.[负责人],'摄影套系商品' from [摄影套系商品] l left join [商品信息] g on g.[商品编号]=l.[商品编号] "
                         "where l.[制作完成]<>0 order by l.rowid"),
          QStringLiteral("insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
                         "select l.[完成日期],l.[商品编号],l.[商品名称],l.[数量],l.[单价],l.[数量]*l.[单价],l.[客户编号],'',l.[服务人员],'摄影增加商品' "
                         "from [摄影增加商品] l where l.[制作完成]<>0 order by l.rowid"),
          QStringLiteral("insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
                         "select l.[完成日期],l.[商品编号],l.[商品名称],1,l.[单价],l.[单价],'','',STAFF(l.rowid),'会员返利' "
                         "from [摄影增加商品] l where l.[制作完成]<>0 and l.rowid%40=0 order by l.rowid")}},
        // Single-item orders LW1..LW3000: one to three goods lines at the catalogue's prices (some
        // with three decimals as typed), a deposit of 30 %, the rest at pickup, and arrears for some.
        {"单项收入明细",
         {QStringLiteral("K(9000), g(j,c,m,p) as (select (select count(*) from [商品信息] b where b.[编号]<a.[编号]),"
                         "a.[商品编号],a.[商品名称],a.[卖价] from [商品信息] a) "
                         "insert into [单项收入明细] ([客户编号],[商品编号],[商品名称],[单价],[数量],[服务人员]) "
                         "select 'LW'||(x/3+1),g.c,g.m,case when x%53=0 then 12.345 else g.p+(x%7)*0.15 end,1+x%3,STAFF(x) "
                         "from k join g on g.j=(x*31)%(select count(*) from [商品信息]) where x%3=0 or (x/3)%4<>0 order by x")}},
        {"单项收入",
         {QStringLiteral("K(3000), t(x,a,d,picked) as (select x,"
                         "(select sum([单价]*[数量]) from [单项收入明细] where [客户编号]='LW'||(x+1)),"
                         "round((select sum([单价]*[数量]) from [单项收入明细] where [客户编号]='LW'||(x+1))*0.3,2),"
                         "case when (x%5=0 and x%2=1) or x%7=0 then 0 else 1 end from k), "
                         "u(x,a,d,p,picked) as (select x,a,d,case when picked=1 and x%5<>0 then a-d else 0 end,picked from t) "
                         "insert into [单项收入] ([客户编号],[客户姓名],[客户电话],[客户地址],[客户欠款],[定金收款],[定金收款时间],[取件收款],"
                         "[取件收款时间],[取件日期],[门市人员],[是否已经取走],[备注]) "
                         "select 'LW'||(x+1),'客户'||(x+1),'139'||substr('0000000'||(x*7919%100000000),-8),'人民路'||(x%300)||'号',"
                         "a-d-p,d,DAY(x*11/9),p,case when picked=1 then date(DAY(x*11/9),'+10 days') end,date(DAY(x*11/9),'+10 days'),"
                         "STAFF(x*5),picked,'' from u order by x")}},
        // Dresses, and their rentals and sales ZS1..ZS6000 in up to three payments.
        {"婚纱库",
         {QStringLiteral("K(300) insert into [婚纱库] ([婚纱编号],[婚纱名称],[颜色],[单位],[进价],[租价],[售价],[腰围胸围],[已售],[备注],[照片]) "
                         "select 'A'||substr('000'||(x+1),-3),case x%4 when 0 then '拖尾婚纱' when 1 then '齐地婚纱' when 2 then '晚礼服' "
                         "else '中式礼服' end,case x%3 when 0 then '白色' when 1 then '象牙白' else '红色' end,'件',(80000+(x*337)%300000)/100.0,"
                         "(30000+(x*113)%90000)/100.0,(150000+(x*557)%500000)/100.0,'',0,'','' from k")}},
        {"婚纱租售",
         {QStringLiteral("K(6000), o(x,sale,back,v) as (select x,x%5=0,x%5<>0 and x%10<>3,"
                         "(select case when x%5=0 then [售价] else [租价] end from [婚纱库] where [婚纱编号]='A'||substr('000'||((x*7)%300+1),-3)) from k), "
                         "p(x,sale,back,v,a,b,c) as (select x,sale,back,v,round(v*0.5,2),case when x%3=0 then 0 else round(v*0.3,2) end,"
                         "case when x%6=1 then 0 else v-round(v*0.5,2)-round(v*0.3,2) end from o) "
                         "insert into [婚纱租售] ([客户编号],[男宾姓名],[女宾姓名],[女宾手机],[联系地址],[租售状态],[婚纱编号],[试穿时间],[结婚时间],"
                         "[取件时间],[还件时间],[修改尺寸],[押金],[返还押金],[一次交款],[二次交款],[三次交款],[实际价格],[门市负责],[流程备注],[还件],[欠款]) "
                         "select 'ZS'||(x+1),'男宾'||(x+1),'女宾'||(x+1),'138'||substr('0000000'||(x*104729%100000000),-8),'和平路'||(x%200)||'号',"
                         "case when sale then '出售' else '出租' end,'A'||substr('000'||((x*7)%300+1),-3),DAY(x*3/5),date(DAY(x*3/5),'+14 days'),"
                         "datetime(DAY(x*3/5),'+13 days','+9 hours'),case when back then datetime(DAY(x*3/5),'+16 days','+18 hours') end,"
                         "'',case when sale then 0 else 500 end,case when back then 500 else 0 end,a,b,c,v,STAFF(x),'',back,v-a-b-c from p order by x")}},
        // Videography SX1..SX3000 and make-up XN1..XN5000: a deposit, the rest paid for most.
        {"拍摄类型", {QStringLiteral("insert into [拍摄类型] ([拍摄类型]) values ('婚礼全程'),('婚礼仪式'),('外景跟拍')")}},
        {"婚礼摄像",
         {QStringLiteral("K(3000) insert into [婚礼摄像] ([客户编号],[男宾姓名],[女宾姓名],[男宾电话],[女宾电话],[预约日期],[结婚日期],[拍摄时间],"
                         "[拍摄类型],[价格],[定金],[男宾地址],[女宾地址],[摄像师],[补款],[光盘张数],[流程备注]) "
                         "select 'SX'||(x+1),'男宾'||(x+1),'女宾'||(x+1),'137'||substr('0000000'||(x*7907%100000000),-8),"
                         "'136'||substr('0000000'||(x*7901%100000000),-8),DAY(x*6/5),date(DAY(x*6/5),'+40 days'),"
                         "datetime(DAY(x*6/5),'+40 days','+'||(8+x%4)||' hours'),"
                         "case x%3 when 0 then '婚礼全程' when 1 then '婚礼仪式' else '外景跟拍' end,(150000+(x*389)%300000)/100.0,500,"
                         "'东风路'||(x%100)||'号','西湖路'||(x%90)||'号',STAFF(x*2),"
                         "case when x%4=0 then 0 else (150000+(x*389)%300000)/100.0-500 end,'2','' from k")}},
        {"化妆类型", {QStringLiteral("insert into [化妆类型] ([化妆类型]) values ('新娘妆'),('伴娘妆'),('新郎妆')")}},
        {"新娘妆",
         {QStringLiteral("K(5000) insert into [新娘妆] ([客户编号],[男宾姓名],[女宾姓名],[男宾电话],[女宾电话],[预约日期],[结婚日期],[化妆时间],"
                         "[化妆类型],[价格],[定金],[男宾地址],[女宾地址],[化妆师],[补款],[流程备注]) "
                         "select 'XN'||(x+1),'男宾'||(x+1),'女宾'||(x+1),'135'||substr('0000000'||(x*7883%100000000),-8),"
                         "'134'||substr('0000000'||(x*7877%100000000),-8),DAY(x*3/4),date(DAY(x*3/4),'+30 days'),"
                         "datetime(DAY(x*3/4),'+30 days','+'||(6+x%5)||' hours'),"
                         "case x%3 when 0 then '新娘妆' when 1 then '伴娘妆' else '新郎妆' end,(30000+(x*211)%70000)/100.0,100,"
                         "'东风路'||(x%100)||'号','西湖路'||(x%90)||'号',STAFF(x*3+1),"
                         "case when x%5=0 then 0 else (30000+(x*211)%70000)/100.0-100 end,'' from k")}},
        // Walk-ins, about two a day.
        {"值柜",
         {QStringLiteral("K(8000) insert into [值柜] ([男宾姓名],[女宾姓名],[联系电话],[结婚日期],[工作单位],[联系地址],[洽谈成功率],[进店时间],"
                         "[是否跟单],[比较影楼],[交谈内容],[值柜门市]) "
                         "select '男宾'||(x+1),'女宾'||(x+1),'133'||substr('0000000'||(x*7873%100000000),-8),date(DAY(x*3653/8000),'+60 days'),"
                         "'单位'||(x%50),'中山路'||(x%80)||'号',case x%3 when 0 then '30%' when 1 then '50%' else '80%' end,DAY(x*3653/8000),"
                         "case when x%3=0 then '是' else '否' end,'比较过'||(x%4)||'家','咨询套系'||(x%12),STAFF(x) from k")}},
        // Satisfaction grades: surveys of four people and the studio as a whole.
        {"客户调查满意度",
         {QStringLiteral("K(20000), g(j,n) as (select (select count(*) from [满意度] b where b.[编号]<a.[编号]),a.[客户评定] "
                         "from [满意度] a) insert into [客户调查满意度] ([调查时间],[职务],[员工姓名],[满意度]) "
                         "select DAY((x/5)*3653/4000),case x%5 when 0 then '门市' when 1 then '摄影师' when 2 then '摄影助理' "
                         "when 3 then '化妆师' else '整体' end,case when x%5=4 then '整体' else STAFF(x/5+x%5*3) end,g.n "
                         "from k join g on g.j=(x*7+x/5)%(select count(*) from g) order by x")}},
        // The counters of the in-store survey's four question groups.
        {"客户调查入店原因",
         {QStringLiteral("insert into [客户调查入店原因] ([调查项目],[数量]) select [入店原因],([编号]*37)%100+5 from [入店原因] order by [编号]")}},
        {"客户调查比较影楼",
         {QStringLiteral("insert into [客户调查比较影楼] ([调查项目],[数量]) select [比较过的影楼],([编号]*53)%90+3 from [比较影楼] order by [编号]")}},
        {"客户调查选择本店",
         {QStringLiteral("insert into [客户调查选择本店] ([调查项目],[数量]) select [最终选择本店的原因],([编号]*41)%70+8 from [选择本店] order by [编号]")}},
        {"客户调查本店感觉",
         {QStringLiteral("insert into [客户调查本店感觉] ([调查项目],[数量]) select [对本店的感觉],([编号]*29)%60+11 from [本店感觉] order by [编号]")}},
        // Goods redeemed with points by members round the member list.
        {"兑换商品记录",
         {QStringLiteral("K(2000), m(j,card,groom,bride,phone) as (select (select count(*) from [贵宾信息] b where b.[编号]<a.[编号]),"
                         "a.[会员卡号],a.[男宾姓名],a.[女宾姓名],a.[联系电话] from [贵宾信息] a where a.[编号]<=200), "
                         "g(j,c,n,p) as (select (select count(*) from [商品信息] b where b.[编号]<a.[编号]),a.[商品编号],a.[商品名称],a.[卖价] "
                         "from [商品信息] a) "
                         "insert into [兑换商品记录] ([返利时间],[会员卡号],[男宾姓名],[女宾姓名],[联系电话],[商品编号],[商品名称],[单价],[数量],[服务人员]) "
                         "select datetime(DAY(x*9/5),'+'||(9+x%9)||' hours'),m.card,m.groom,m.bride,m.phone,g.c,g.n,g.p,1+x%2,STAFF(x) "
                         "from k join m on m.j=x%(select count(*) from m) join g on g.j=(x*13)%(select count(*) from g) order by x")}},
        // Suppliers and the goods bought from them, at the goods' cost with some cents on top.
        {"供货商",
         {QStringLiteral("K(8) insert into [供货商] ([供货商名称],[联系人],[联系电话],[联系地址],[备注],[我方应付金额]) "
                         "select '供货商'||(x+1),'联系人'||(x+1),'0371-6'||substr('000000'||(x*7919%1000000),-6),'工业路'||(x+1)||'号','',"
                         "(x*123457%1000000)/100.0 from k")}},
        {"进货单明细",
         {QStringLiteral("K(4000), g(j,c,n,p) as (select (select count(*) from [商品信息] b where b.[编号]<a.[编号]),a.[商品编号],"
                         "a.[商品名称],a.[进价] from [商品信息] a) "
                         "insert into [进货单明细] ([进货日期],[商品编号],[商品名称],[数量],[单价],[总金额],[供货商],[经办人],[备注信息]) "
                         "select DAY(x*11/12),g.c,g.n,1+x%20,g.p+(x%9)*0.05,(1+x%20)*(g.p+(x%9)*0.05),'供货商'||(x%8+1),STAFF(x),'' "
                         "from k join g on g.j=(x*17)%(select count(*) from g) order by x")}},
        // Cancellations of some orders with their reasons.
        {"退单原因",
         {QStringLiteral("insert into [退单原因] ([退单原因]) values ('价格原因'),('时间冲突'),('选择他店'),('婚期变动'),('其他')")}},
        {"退单客户",
         {QStringLiteral("K(1500) insert into [退单客户] ([会员卡号],[客户编号],[退单原因],[退单备注],[退单日期]) "
                         "select o.[会员编号],o.[客户编号],case x%5 when 0 then '价格原因' when 1 then '时间冲突' when 2 then '选择他店' "
                         "when 3 then '婚期变动' else '其他' end,'',DAY(x*12/5) from k join [摄影流程] o on o.rowid=(x*61)%100000+1 order by x")}},
    };
    return all;
}

} // namespace

// Needs the database open and its layout in place, which main sees to before the call. The result
// follows the order of fills() and leaves out the tables that were skipped.
std::vector<std::pair<QString, long long>> AddWhatTheFileLacks()
{
    std::vector<std::pair<QString, long long>> added;
    // The commit below is reached only when every statement has succeeded, so a failure halfway
    // does not commit some tables filled and others empty.
    pelm::Transaction tx(DM().mainADOC);
    // A table left on this connection by an earlier call is reused and emptied, so the positions
    // come from the present register.
    DM().exec(QStringLiteral("create temp table if not exists [dump_staff] ([i] integer primary key, [n] text)"));
    DM().exec(QStringLiteral("delete from temp.[dump_staff]"));
    // Positions run from 0 without gaps, which STAFF relies on: staff numbers 3, 7 and 8 become 0,
    // 1 and 2. Equal staff numbers would get the same position and break the primary key.
    DM().exec(QStringLiteral("insert into temp.[dump_staff] ([i],[n]) select (select count(*) from [员工信息] b where b.[编号]<a.[编号]),"
                             "a.[员工姓名] from [员工信息] a order by a.[编号]"));
    // Without staff the modulo in STAFF would divide by zero, which SQLite turns into null, and
    // the rows would carry no names. So nothing is filled, not even the tables that need no staff.
    if (rowsOf(QStringLiteral("temp.[dump_staff]")) == 0)
        return added;
    for (const Fill& f : fills()) {
        const QString table = QString::fromUtf8(f.table);
        // One row is enough to leave a table alone. Later entries then work with the file's own
        // rows, which is why they take counts from the table instead of assuming a number.
        if (rowsOf(QStringLiteral("[%1]").arg(table)) != 0)
            continue;
        for (const QString& sql : f.statements) {
            try {
                DM().exec(expand(sql));
            } catch (const pelm::UserError& e) {
                // The table name is put in front because the SQL error alone need not tell which
                // entry of the list failed.
                throw pelm::UserError(QStringLiteral("%1: %2").arg(table, e.message()));
            }
        }
        // Counted afresh, as the number in K(n) is only an upper limit where a join drops rows: a
        // cancellation whose computed rowid has no order is left out. The count can be 0 when a
        // source table is empty.
        added.emplace_back(table, rowsOf(QStringLiteral("[%1]").arg(table)));
    }
    // Dropped only after the loop, when no more STAFF lookups follow.
    DM().exec(QStringLiteral("drop table temp.[dump_staff]"));
    tx.commit();
    // The planner's statistics over the new rows, as a file upgraded to this layout has them.
    for (const auto& [table, rows] : added)
        DM().exec(QStringLiteral("ANALYZE [%1]").arg(table));
    return added;
}

} // namespace dump
