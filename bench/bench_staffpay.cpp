// Times staff pay on the ten-year database through its windows, as a user runs it:
//   pelm_bench_staffpay <ten-year.zpd> <copy.zpd> [runs]
// The copy is made once from the ten-year file and gets what staff pay reads and the generator
// leaves out: a shoot-staff row for every order shot, the sales and stock-out lines of every goods
// line finished, rewards, penalties and commission settings, and then the planner's statistics over
// them (as a file upgraded to this layout has them). The ten-year file itself is never written. Every
// figure is measured twice: with the indexes of the layout before (version 3), then with those that
// version 4 adds for these windows (交款明细 by 门市人员, 业绩项目, 交款时间; 销售单明细 by 商品名称,
// 销售日期 and by 商品名称, 门市人员, 销售日期), which the copy keeps.
#include "BenchKit.h"
#include "Clock.h"
#include "DatabaseSetup.h"
#include "DbError.h"
#include "EntryKit.h"
#include "FwyjForm.h"
#include "PelmarDM.h"
#include "WindowRegistry.h"
#include "YgyjForm.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::count;
using bench::measure;
using bench::Runs;
using pelm::DM;

// What the generator leaves out, written once into the copy.
// True when rows were added.
bool addStaffPayRows()
{
    bool added = false;
    pelm::Transaction tx(DM().mainADOC);
    DM().exec(QStringLiteral("create temp table if not exists [bench_staff] ([i] integer primary key, [n] text)"));
    DM().exec(QStringLiteral("delete from temp.[bench_staff]"));
    qint64 staff = 0;
    for (const pelm::Record& r : DM().allOf(QStringLiteral("select [员工姓名] from [员工信息] order by [编号]")))
        DM().exec(QStringLiteral("insert into temp.[bench_staff] ([i],[n]) values (:i,:n)"),
                  {{QStringLiteral("i"), staff++}, {QStringLiteral("n"), r.text(QStringLiteral("员工姓名"))}});
    const QVariant n = staff;
    if (count(QStringLiteral("拍照服务人员")) == 0) {
        added = true;
        // One shoot per order shot, on its shoot day; photographer, make-up artist, assistant and
        // retoucher taken round the staff register.
        DM().exec(QStringLiteral(
                      "insert into [拍照服务人员] ([会员卡号],[客户编号],[拍照日期],[摄影师],[摄影助理],[化妆师],[化妆助理],[数码美工],[美工助理]) "
                      "select o.[会员编号],o.[客户编号],o.[拍照时间],"
                      "(select [n] from temp.[bench_staff] where [i]=o.rowid%:n),"
                      "(select [n] from temp.[bench_staff] where [i]=(o.rowid+3)%:n),"
                      "(select [n] from temp.[bench_staff] where [i]=(o.rowid+5)%:n),'',"
                      "(select [n] from temp.[bench_staff] where [i]=(o.rowid+7)%:n),'' "
                      "from [摄影流程] o where o.[拍照]<>0 order by o.rowid"),
                  {{QStringLiteral("n"), n}});
    }
    if (count(QStringLiteral("销售单明细")) == 0) {
        // Every finished goods line issued on its finishing day: package lines (for nobody's
        // goods performance) and extra goods sold by their staff; and some points rebates.
        DM().exec(QStringLiteral(
            "insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
            "select l.[完成日期],l.[商品编号],l.[商品名称],l.[数量],coalesce(g.[卖价],0),l.[数量]*coalesce(g.[卖价],0),"
            "l.[客户编号],'',l.[负责人],'摄影套系商品' from [摄影套系商品] l left join [商品信息] g on g.[商品编号]=l.[商品编号] "
            "where l.[制作完成]<>0 order by l.rowid"));
        DM().exec(QStringLiteral(
            "insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
            "select l.[完成日期],l.[商品编号],l.[商品名称],l.[数量],l.[单价],l.[数量]*l.[单价],l.[客户编号],'',l.[服务人员],'摄影增加商品' "
            "from [摄影增加商品] l where l.[制作完成]<>0 order by l.rowid"));
        DM().exec(QStringLiteral(
            "insert into [销售单明细] ([销售日期],[商品编号],[商品名称],[数量],[单价],[总金额],[客户编号],[客户姓名],[门市人员],[销售途径]) "
            "select l.[完成日期],l.[商品编号],l.[商品名称],1,l.[单价],l.[单价],'','',"
            "(select [n] from temp.[bench_staff] where [i]=l.rowid%:n),'会员返利' "
            "from [摄影增加商品] l where l.[制作完成]<>0 and l.rowid%40=0 order by l.rowid"),
            {{QStringLiteral("n"), n}});
    }
    if (count(QStringLiteral("员工奖励")) == 0) {
        // Two rewards and one penalty a day or so over the ten years.
        DM().exec(QStringLiteral(
            "with recursive k(x) as (select 0 union all select x+1 from k where x<7299) "
            "insert into [员工奖励] ([员工姓名],[奖励原因],[奖励金额],[奖励日期],[经理签字]) "
            "select (select [n] from temp.[bench_staff] where [i]=x%:n),'客户表扬',50+(x%10)*10,date('2016-01-01',(x/2)||' days'),'店长' from k"),
            {{QStringLiteral("n"), n}});
        DM().exec(QStringLiteral(
            "with recursive k(x) as (select 0 union all select x+1 from k where x<3649) "
            "insert into [员工处罚] ([员工姓名],[处罚原因],[处罚金额],[处罚日期],[经理签字]) "
            "select (select [n] from temp.[bench_staff] where [i]=(x*7)%:n),'迟到',20+(x%5)*10,date('2016-01-01',x||' days'),'' from k"),
            {{QStringLiteral("n"), n}});
    }
    if (count(QStringLiteral("金额业绩提成")) == 0) {
        DM().exec(QStringLiteral("insert into [金额业绩提成] ([满以下金额],[一次业绩提成],[二次业绩提成]) values "
                                 "(0,0.01,0.02),(50000,0.015,0.025),(100000,0.02,0.03)"));
        DM().exec(QStringLiteral("insert into [员工业绩提成] ([员工姓名],[一次业绩提成],[二次业绩提成]) "
                                 "select [员工姓名],0.01+([编号]%5)*0.005,0.02 from [员工信息]"));
    }
    tx.commit();
    return added;
}

// The layout of this tree (schema version 4: 交款明细 by 门市人员, 业绩项目, 交款时间; 销售单明细 by
// 商品名称, 销售日期, by 商品名称, 门市人员, 销售日期 and by 门市人员, 销售日期), or the layout of
// version 3 before it (交款明细 by 门市人员 alone, 销售单明细 by 商品名称 alone), with the planner's
// statistics of the indexes there.
void useVersion4Indexes(bool on)
{
    const QStringList v4{QStringLiteral("ix_交款明细_门市人员_业绩项目_交款时间"), QStringLiteral("ix_销售单明细_商品名称_销售日期"),
                         QStringLiteral("ix_销售单明细_商品名称_门市人员_销售日期"), QStringLiteral("ix_销售单明细_门市人员_销售日期")};
    const QStringList v3{QStringLiteral("ix_交款明细_门市人员"), QStringLiteral("ix_销售单明细_商品名称")};
    const QStringList v4Sql{QStringLiteral("[交款明细] ([门市人员],[业绩项目],[交款时间])"),
                            QStringLiteral("[销售单明细] ([商品名称],[销售日期])"),
                            QStringLiteral("[销售单明细] ([商品名称],[门市人员],[销售日期])"),
                            QStringLiteral("[销售单明细] ([门市人员],[销售日期])")};
    const QStringList v3Sql{QStringLiteral("[交款明细] ([门市人员])"), QStringLiteral("[销售单明细] ([商品名称])")};
    const QStringList& drop = on ? v3 : v4;
    const QStringList& make = on ? v4 : v3;
    const QStringList& makeSql = on ? v4Sql : v3Sql;
    for (const QString& ix : drop)
        DM().exec(QStringLiteral("DROP INDEX IF EXISTS [%1]").arg(ix));
    for (int i = 0; i < make.size(); ++i) {
        DM().exec(QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON %2").arg(make[i], makeSql[i]));
        DM().exec(QStringLiteral("ANALYZE [%1]").arg(make[i]));
    }
}

struct Row {
    QByteArray what;
    double limitMs;
    std::function<void()> run;
};

void setPeriod(pelm::DateEdit* first, pelm::DateEdit* last, const QDate& from, const QDate& to)
{
    first->setDate(from);
    last->setDate(to);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pelm_bench_staffpay <ten-year.zpd> <copy.zpd> [runs]\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString copy = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    if (!QFile::exists(copy) && !QFile::copy(source, copy)) {
        std::fprintf(stderr, "pelm_bench_staffpay: cannot copy %s to %s\n", argv[1], argv[2]);
        return 1;
    }

    try {
        pelm::TpelmarDMForm dm;
        dm.mainADOC.setDatabase(copy, pelm::defaultDatabasePassword());
        dm.mainADOC.open();
        if (addStaffPayRows())
            DM().exec(QStringLiteral("ANALYZE"));  // as an upgraded file has them, over its rows
        std::printf("交款明细 %lld, 摄影流程 %lld, 拍照服务人员 %lld, 销售单明细 %lld, 员工信息 %lld, 员工奖励 %lld, 员工处罚 %lld\n",
                    count(QStringLiteral("交款明细")), count(QStringLiteral("摄影流程")), count(QStringLiteral("拍照服务人员")),
                    count(QStringLiteral("销售单明细")), count(QStringLiteral("员工信息")), count(QStringLiteral("员工奖励")),
                    count(QStringLiteral("员工处罚")));

        const QDate today(2025, 12, 31);
        pelm::setClock(QDateTime(today, QTime(18, 0)));
        const QDate month(2025, 12, 1);
        const QDate year(2025, 1, 1);
        pelm::TygyjForm* y = pelm::ygyjForm();
        pelm::TfwyjForm* f = pelm::fwyjForm();

        std::vector<Row> rows;
        for (const auto& [label, from, limit] : {std::tuple{"month", month, 300.0}, std::tuple{"year", year, 1000.0}}) {
            const QString l = QString::fromLatin1(label);
            auto add = [&](const QString& what, double lim, std::function<void()> run) {
                rows.push_back({(what + QStringLiteral(", ") + l).toUtf8(), lim, std::move(run)});
            };
            const QDate start = from;
            add(QStringLiteral("wage sheet 开始统计"), limit, [=] {
                setPeriod(y->DateEdit9, y->DateEdit10, start, today);
                y->BitBtn11Click();
            });
            add(QStringLiteral("员工业绩 p1 套系业绩"), limit, [=] {
                setPeriod(y->DateEdit1, y->DateEdit2, start, today);
                y->BitBtn4Click();
            });
            add(QStringLiteral("员工业绩 p2 商品服务业绩"), limit, [=] {
                setPeriod(y->DateEdit3, y->DateEdit4, start, today);
                y->BitBtn1Click();
            });
            add(QStringLiteral("员工业绩 p3 奖罚"), limit, [=] {
                setPeriod(y->DateEdit5, y->DateEdit6, start, today);
                y->BitBtn7Click();
            });
            add(QStringLiteral("员工业绩 p4 一次二次业绩"), limit, [=] {
                setPeriod(y->DateEdit7, y->DateEdit8, start, today);
                y->BitBtn10Click();
            });
            add(QStringLiteral("服务业绩 p1 摄影师"), limit, [=] {
                setPeriod(f->DateEdit1, f->DateEdit2, start, today);
                f->RadioButton1->setChecked(true);
                f->BitBtn1Click();
            });
            add(QStringLiteral("服务业绩 p2 卖片张数"), limit, [=] {
                setPeriod(f->DateEdit3, f->DateEdit4, start, today);
                f->BitBtn4Click();
            });
            add(QStringLiteral("服务业绩 p3 销售商品"), limit, [=] {
                setPeriod(f->DateEdit5, f->DateEdit6, start, today);
                f->BitBtn7Click();
            });
            add(QStringLiteral("服务业绩 p3 click on a goods"), limit, [=] {
                pelm::DataSet& goods = DM().ADOQ_xssphz;
                goods.moveTo(goods.recordCount() / 2);
                f->DBGrid5CellClick(f->DBGrid5->model()->index(goods.recordCount() / 2, 0));
            });
        }

        std::vector<Runs> without, with;
        for (bool v4 : {false, true}) {
            useVersion4Indexes(v4);
            y->Prepare(4);
            f->Prepare();
            for (const Row& r : rows)
                (v4 ? with : without).push_back(measure(runs, r.run));
        }
        const Runs openY = measure(runs, [&] { y->Prepare(); });
        const Runs openF = measure(runs, [&] { f->Prepare(); });

        // The version 3 columns: the same runs on the indexes before the tree of version 4.
        std::printf("%-50s %9s %9s %9s %9s %6s\n", "operation (ms)", "v3-best", "v3-median", "best", "median", "limit");
        const auto line = [](const char* what, const Runs* v3, const Runs& r, double limitMs) {
            char old[32] = "        -         -";
            if (v3)
                std::snprintf(old, sizeof old, "%9.1f %9.1f", v3->best(), v3->median());
            std::printf("%s %s %9.1f %9.1f %6.0f  %s\n", bench::padded(what, 50).c_str(), old, r.best(), r.median(), limitMs,
                        r.median() < limitMs ? "ok" : "OVER");
        };
        for (size_t i = 0; i < rows.size(); ++i)
            line(rows[i].what.constData(), &without[i], with[i], rows[i].limitMs);
        line("open 员工业绩 (grids empty, sheet emptied)", nullptr, openY, 100);
        line("open 服务业绩 (grids empty)", nullptr, openF, 100);
        setPeriod(y->DateEdit9, y->DateEdit10, month, today);
        y->BitBtn11Click();
        pelm::Money gross;
        for (const pelm::Record& r : DM().ADODS_yggz.rows())
            gross += r.money(QStringLiteral("应发工资"));
        std::printf("December 2025 wage sheet: %d rows, 应发工资 total %s\n", DM().ADODS_yggz.recordCount(),
                    qPrintable(gross.text()));
        std::printf("(%d runs each; today pinned to %s; the copy is left with the indexes of version 4)\n", runs,
                    qPrintable(today.toString(Qt::ISODate)));
        y->FormClose();
        f->FormClose();
        pelm::destroyWindows();
    } catch (const pelm::UserError& e) {
        std::fprintf(stderr, "pelm_bench_staffpay: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
