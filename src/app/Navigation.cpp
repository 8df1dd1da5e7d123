/*
 * Keeps the commands of the tool bar, menu, outlook bar and reminder hub in one table and answers
 * lookups from it. Four small builders each fill a NavItem for one place, buildTable lists the
 * rows, and NavigationTable builds that list on first use and then hands out the same read-only
 * vector. FindNavItem and NavGroups scan the vector, and RunNavItem takes one row, checks its
 * right and opens its target. Row order is data here: it sets the display order, and rows of one
 * group must stay next to each other for NavGroups to report the group once.
 */
#include "Navigation.h"

#include "FunctionRights.h"
#include "WindowRegistry.h"

namespace pelm {

namespace {

using P = NavPicture;

// Each text of the table passes through here, so the literals must reach the program as UTF-8
// bytes. Compiled with another execution character set, the Chinese captions would be garbled, and
// the rights would no longer equal the names they are checked against.
QString u8(const char* text)
{
    // The length changes on the way: "预约" is six bytes in the literal and two characters in the
    // QString.
    return QString::fromUtf8(text);
}

// A type of its own for the separator flag. With a bare bool as last parameter, a surplus string
// literal in a row would convert to true and compile unnoticed; it does not convert to this
// struct.
struct Sep {
    // False by default, so the builders' default argument {} means no separator.
    bool on = false;
};
// Passed as the last argument of a tool or menu row. The line belongs before the row that carries
// it, so when a row is moved to another position its sep usually has to be reconsidered.
constexpr Sep sep{true};

// Builds a tool bar row. The picture has no default because tool buttons show one, while the
// separator is optional and comes last.
NavItem tool(const char* caption, const char* handler, const char* right, const char* refusal, const char* target,
             NavPicture picture, Sep s = {})
{
    // The values are matched to NavItem's fields by position. Most of them are QString, so
    // swapping two fields in the struct would still compile and put, say, the refusal where the
    // target belongs; change the struct and all four builders together. Group and question stay
    // null because the tool bar has neither.
    return {NavPlace::ToolBar, QString(), u8(caption), u8(handler), u8(right), u8(refusal), u8(target), picture, QString(), s.on, 0};
}

// Builds a menu row. Caption and right are separate arguments because they need not agree: "日财务报表"
// is checked under the right "日财务表", and "非套系业务" under "单项收入". Rewording a caption therefore must
// not touch the right, which is the name the check looks up.
NavItem menu(const char* group, const char* caption, const char* handler, const char* right, const char* refusal,
             const char* target, Sep s = {})
{
    // The picture is fixed to None and the spacing to 0, so a menu row can vary only in its texts
    // and its separator.
    return {NavPlace::Menu, u8(group), u8(caption), u8(handler), u8(right), u8(refusal), u8(target), P::None, QString(), s.on, 0};
}

// Builds an outlook row. The spacing describes the group but is stored in each row, so the rows of
// one group have to repeat the same number: 10 for "门市流程", "系统维护" and "帮助", 16 for "日常操作", "统计查询"
// and "经营分析". Change it in the whole group at once.
NavItem outlook(const char* group, int spacing, const char* caption, const char* handler, const char* right,
                const char* refusal, const char* target, NavPicture picture)
{
    // Outlook rows are set apart by spacing, so separatorBefore is fixed to false.
    return {NavPlace::Outlook, u8(group), u8(caption), u8(handler), u8(right), u8(refusal), u8(target), picture, QString(), false, spacing};
}

// Builds a hub row. The caption is only the button's text and repeats, with "查看" or "进入" on nearly
// every row, so it cannot identify a command; the handler can.
NavItem hub(const char* tab, const char* question, const char* caption, const char* handler, const char* right,
            const char* refusal, const char* target)
{
    // The question is the second parameter but lands near the end of the initialiser, after the
    // picture, because that is where NavItem declares it. The tab takes the group's position,
    // which lets NavGroups list the hub's tabs with the same code as the menus.
    return {NavPlace::Hub, u8(tab), u8(caption), u8(handler), u8(right), u8(refusal), u8(target), P::None, u8(question), false, 0};
}

// Lists the rows and is called once, from NavigationTable. A new row goes inside its group's block
// and needs a handler not yet used in that place, since FindNavItem stops at the first match. One
// form may be the target of several rows: "TkhsrForm" is opened from a menu row, an outlook row
// and two hub rows.
std::vector<NavItem> buildTable()
{
    // Position decides the order, not the number in the handler: ToolButton7Click stands fourth on
    // the tool bar and N52Click between N10Click and N11Click. A target may carry a suffix after a
    // colon, and nothing here splits it: "TjrywForm", "TjrywForm:2" and "TjrywForm:3" are three
    // distinct keys, all under the right "今日业务". Rows that share a right can still have their own
    // refusal, as the monthly and yearly reports do under "财务报表".
    std::vector<NavItem> t = {
        // Tool bar, left to right.
        tool("今日业务", "ToolButton1Click", "今日业务", "对不起，您无权进行今日业务操作！", "TjrywForm", P::Today),
        tool("愈期未取客户", "ToolButton2Click", "愈期未取客户", "对不起，您无权进行愈期未取客户操作！", "TwqjkhForm", P::Overdue),
        tool("修改流程", "ToolButton3Click", "修改流程", "对不起，您无权进行修改流程操作！", "TxglcztForm", P::Flow),
        tool("客户查询", "ToolButton7Click", "客户查询", "对不起，您无权进行客户查询操作！", "TkhcxForm", P::Search),
        tool("单项收入", "ToolButton4Click", "单项收入", "对不起，您无权进行单项收入操作！", "TdxsrForm", P::Income),
        tool("审核定单", "ToolButton5Click", "审核定单", "对不起，您无权进行审核定单操作！", "TshddForm", P::Audit),
        tool("每日提醒", "ToolButton6Click", "", "", "TmrtxForm", P::Reminder),
        tool("如何开始", "ToolButton9Click", "", "", "ThowtobeginForm", P::Guide, sep),
        tool("退出系统", "ToolButton8Click", "", "", "", P::Exit),

        // Main menu.
        menu("基本设置", "部门设置", "N10Click", "部门设置", "对不起，您无权进行部门设置！", "TbmszForm"),
        menu("基本设置", "职位与打折权限设置", "N52Click", "职位与打折权限设置", "对不起，您无权进行职位与打折权限设置！", "TzwdzszForm"),
        menu("基本设置", "员工设置", "N11Click", "员工设置", "对不起，您无权进行员工设置！", "TygszForm"),
        menu("基本设置", "商品类别设置", "N13Click", "商品类别设置", "对不起，您无权进行商品类别设置！", "TsplbszForm", sep),
        menu("基本设置", "商品信息设置", "N14Click", "商品信息设置", "对不起，您无权进行商品信息设置！", "TspxxszForm"),
        menu("基本设置", "套系名称设置", "N16Click", "套系名称设置", "对不起，您无权进行套系名称设置！", "TtxmcszForm", sep),
        menu("基本设置", "套系赠送商品设置", "N17Click", "套系赠送商品设置", "对不起，您无权进行套系赠送商品设置！", "TtxspszForm"),
        menu("基本设置", "贵宾条件", "N19Click", "贵宾条件", "对不起，您无权进行贵宾条件设置！", "TgbtjForm", sep),
        menu("基本设置", "退单原因设置", "N20Click", "退单原因设置", "对不起，您无权进行退单原因设置！", "TtdyyszForm"),
        menu("基本设置", "客户调查设置", "N22Click", "客户调查设置", "对不起，您无权进行客户调查设置！", "TkhdcszForm", sep),
        menu("基本设置", "客源地设置", "N23Click", "客源地设置", "对不起，您无权进行客源地设置！", "TkydszForm"),
        menu("基本设置", "满意度设置", "N25Click", "满意度设置", "对不起，您无权进行满意度设置！", "TmydszForm", sep),
        menu("基本设置", "客户拍摄需求设置", "N26Click", "客户拍摄需求设置", "对不起，您无权进行客户拍摄需求设置！", "TpsxqszForm"),
        menu("基本设置", "工资提成设置", "N28Click", "工资提成设置", "对不起，您无权进行工资提成设置！", "TgztcszForm", sep),
        menu("基本设置", "换班登录", "N82Click", "", "", "TreloginForm", sep),
        menu("基本设置", "您的公司名称、地址、电话设置", "N30Click", "影楼信息设置", "对不起，您无权进行影楼信息设置！", "TuserinfoForm"),
        menu("基本设置", "更改当前用户操作密码", "N31Click", "", "", "TchangemmForm"),
        menu("基本设置", "软件背景图片设置", "N32Click", "", "", "TBackSelectForm"),
        menu("基本设置", "软件使用输入法设置", "N33Click", "", "", "TsrfForm"),

        menu("贵宾管理", "贵宾资料管理", "N34Click", "贵宾资料管理", "对不起，您无权进行贵宾资料管理！", "TgbzlglForm"),
        menu("贵宾管理", "贵宾积分与返利", "N35Click", "贵宾积分与返利", "对不起，您无权进行贵宾积分与返利操作！", "TjfflForm"),
        menu("贵宾管理", "推荐人管理", "N36Click", "推荐人管理", "对不起，您无权进行推荐人管理！", "TtjryjForm"),

        menu("婚纱租售", "婚纱租售", "N38Click", "婚纱租售", "对不起，您无权进行婚纱租售操作！", "ThsczForm"),
        menu("婚纱租售", "婚纱库设置", "N39Click", "婚纱库设置", "对不起，您无权进行婚纱库设置！", "ThskszForm", sep),
        menu("婚纱租售", "婚礼摄像", "N40Click", "婚礼摄像", "对不起，您无权进行婚礼摄像操作！", "ThlsxForm", sep),
        menu("婚纱租售", "新娘妆", "N41Click", "新娘妆", "对不起，您无权进行新娘妆操作！", "TxnzForm", sep),

        menu("门市定单", "预约", "N46Click", "预约", "对不起，您无权进行预约操作！", "TyyForm"),
        menu("门市定单", "拍照", "N47Click", "拍照", "对不起，您无权进行拍照操作！", "TpzForm"),
        menu("门市定单", "选片", "N48Click", "选片", "对不起，您无权进行选片操作！", "TxpForm"),
        menu("门市定单", "后期", "N49Click", "后期", "对不起，您无权进行后期操作！", "ThqForm"),
        menu("门市定单", "取件", "N42Click", "取件", "对不起，您无权进行取件操作！", "TqjForm"),
        menu("门市定单", "非套系业务", "N53Click", "单项收入", "对不起，您无权进行非套系业务操作！", "TdxsrForm", sep),
        menu("门市定单", "入店客户调查", "N90Click", "客户调查", "对不起，您无权进行客户调查操作！", "TkhdcForm", sep),
        menu("门市定单", "客户调查分析", "N83Click", "客户调查分析", "对不起，您无权进行客户调查分析操作！", "TkhdcfxForm"),
        menu("门市定单", "拍摄需求分析", "N89Click", "拍摄需求分析", "对不起，您无权进行拍摄需求分析操作！", "TpsxqfxForm"),

        menu("业务数据统计", "日财务报表", "N54Click", "日财务表", "对不起，您无权进行日财务表操作！", "TrcwbbForm"),
        menu("业务数据统计", "月财务报表", "N55Click", "财务报表", "对不起，您无权进行月财务报表操作！", "TcwbbForm"),
        menu("业务数据统计", "年财务报表", "N56Click", "财务报表", "对不起，您无权进行年财务报表操作！", "TcwbbForm:year"),
        menu("业务数据统计", "员工业绩统计", "N58Click", "员工业绩", "对不起，您无权进行员工业绩统计！", "TygyjForm", sep),
        menu("业务数据统计", "客户查询", "N60Click", "客户查询", "对不起，您无权进行客户查询操作！", "TkhcxForm", sep),
        menu("业务数据统计", "客户状态查询", "N61Click", "客户状态", "对不起，您无权进行客户状态操作！", "TkhztForm"),
        menu("业务数据统计", "最受欢迎的套系统计图表", "N63Click", "套系欢迎程度评比", "对不起，您无权进行套系欢迎程度评比操作！", "TtxpbForm", sep),
        menu("业务数据统计", "全年月收入评比统计图表", "N64Click", "全年月收入评比", "对不起，您无权进行全年月收入评比操作！", "TsrpbForm"),
        menu("业务数据统计", "全年支出评比统计图表", "N65Click", "全年月支出评比", "对不起，您无权进行全年月支出评比操作！", "TzcpbForm"),
        menu("业务数据统计", "最受欢迎的门市小姐评选", "N66Click", "最受欢迎门市小姐评比", "对不起，您无权进行最受欢迎门市小姐评比操作！", "TxjpbForm"),
        menu("业务数据统计", "入店原因统计图表", "N67Click", "入店原因调查", "对不起，您无权进行入店原因调查操作！", "TrdyydcForm"),
        menu("业务数据统计", "比较过几家影楼统计图表", "N68Click", "比较过几家影楼", "对不起，您无权进行比较过几家影楼操作！", "TyltjForm"),
        menu("业务数据统计", "最终选择本店原因统计图表", "N69Click", "最终选择本店的原因", "对不起，您无权进行最终选择本店的原因操作！", "TxzbdyyForm"),

        menu("库存", "商品入库", "N70Click", "商品入库", "对不起，您无权进行商品入库操作！", "TsprkForm"),
        menu("库存", "进货商品查询", "N71Click", "进货商品查询", "对不起，您无权进行进货商品查询！", "TjhspcxForm"),
        menu("库存", "销售商品查询", "N37Click", "销售商品查询", "对不起，您无权进行销售商品查询！", "TxsspcxForm"),

        menu("日常操作", "现金支出", "N72Click", "现金支出", "对不起，您无权进行现金支出操作！", "TxjzcForm"),
        menu("日常操作", "单项收入", "N73Click", "单项收入", "对不起，您无权进行单项收入操作！", "TdxsrForm"),
        menu("日常操作", "本日财务报表", "N75Click", "日财务表", "对不起，您无权进行本日财务报表操作！", "TrcwbbForm", sep),
        menu("日常操作", "员工奖罚", "N77Click", "员工奖罚", "对不起，您无权进行员工奖罚操作！", "TygjcjlForm", sep),
        menu("日常操作", "客户生日", "N78Click", "客户生日", "对不起，您无权进行客户生日操作！", "TkhsrForm"),
        menu("日常操作", "结婚周年", "N79Click", "结婚周年", "对不起，您无权进行结婚周年操作！", "TjhznForm"),
        menu("日常操作", "修改会员资料", "N91Click", "修改会员资料", "对不起，您无权进行修改会员资料操作！", "ThykhxgForm", sep),
        menu("日常操作", "入店客户调查", "N81Click", "客户调查", "对不起，您无权进行客户调查操作！", "TkhdcForm"),

        menu("固定费用支出", "固定费用与经营性费用录入", "N84Click", "固定费用与经营性费用录入", "对不起，您无权进行固定费用与经营性费用录入！", "TgdfylrForm"),
        menu("固定费用支出", "固定费用与经营性费用设置", "N85Click", "固定费用与经营性费用设置", "对不起，您无权进行固定费用与经营性费用设置！", "TgdfyszForm"),

        menu("帮助", "版权信息", "N86Click", "", "", "TbqxxForm"),
        menu("帮助", "系统介绍", "N88Click", "", "", "TxtjsForm"),

        // Outlook bar, group by group.
        outlook("门市流程", 10, "预约", "fcOutlookBar1OutlookList1Items0Click", "预约", "对不起，您无权进行预约操作！", "TyyForm", P::Booking),
        outlook("门市流程", 10, "拍照", "fcOutlookBar1OutlookList1Items1Click", "拍照", "对不起，您无权进行拍照操作！", "TpzForm", P::Shoot),
        outlook("门市流程", 10, "选片", "fcOutlookBar1OutlookList1Items2Click", "选片", "对不起，您无权进行选片操作！", "TxpForm", P::Selection),
        outlook("门市流程", 10, "后期", "fcOutlookBar1OutlookList1Items3Click", "后期", "对不起，您无权进行后期操作！", "ThqForm", P::PostProduction),
        outlook("门市流程", 10, "取件", "fcOutlookBar1OutlookList1Items4Click", "取件", "对不起，您无权进行取件操作！", "TqjForm", P::Pickup),
        outlook("门市流程", 10, "日历", "fcOutlookBar1OutlookList1Items5Click", "日历", "对不起，您无权进行日历操作！", "TmsrlForm", P::Calendar),
        outlook("门市流程", 10, "值柜", "fcOutlookBar1OutlookList1Items6Click", "值柜", "对不起，您无权进行值柜操作！", "TzgForm", P::Counter),

        outlook("日常操作", 16, "现金支出", "fcOutlookBar1OutlookList2Items0Click", "现金支出", "对不起，您无权进行现金支出操作！", "TxjzcForm", P::Expense),
        outlook("日常操作", 16, "单项收入", "fcOutlookBar1OutlookList2Items1Click", "单项收入", "对不起，您无权进行单项收入操作！", "TdxsrForm", P::Income),
        outlook("日常操作", 16, "日财务表", "fcOutlookBar1OutlookList2Items2Click", "日财务表", "对不起，您无权进行日财务表操作！", "TrcwbbForm", P::DailyReport),
        outlook("日常操作", 16, "商品入库", "fcOutlookBar1OutlookList2Items3Click", "商品入库", "对不起，您无权进行商品入库操作！", "TsprkForm", P::StockIn),
        outlook("日常操作", 16, "员工奖罚", "fcOutlookBar1OutlookList2Items4Click", "员工奖罚", "对不起，您无权进行员工奖罚操作！", "TygjcjlForm", P::Rewards),
        outlook("日常操作", 16, "客户调查", "fcOutlookBar1OutlookList2Items5Click", "客户调查", "对不起，您无权进行客户调查操作！", "TkhdcForm", P::Survey),
        outlook("日常操作", 16, "结婚周年", "fcOutlookBar1OutlookList2Items6Click", "结婚周年", "对不起，您无权进行结婚周年操作！", "TjhznForm", P::Anniversary),
        outlook("日常操作", 16, "客户生日", "fcOutlookBar1OutlookList2Items7Click", "客户生日", "对不起，您无权进行客户生日操作！", "TkhsrForm", P::Birthday),

        outlook("统计查询", 16, "财务报表", "fcOutlookBar1OutlookList3Items0Click", "财务报表", "对不起，您无权进行财务报表操作！", "TcwbbForm", P::Report),
        outlook("统计查询", 16, "客户查询", "fcOutlookBar1OutlookList3Items1Click", "客户查询", "对不起，您无权进行客户查询操作！", "TkhcxForm", P::Search),
        outlook("统计查询", 16, "客户状态", "fcOutlookBar1OutlookList3Items2Click", "客户状态", "对不起，您无权进行客户状态操作！", "TkhztForm", P::Status),
        outlook("统计查询", 16, "服务业绩", "fcOutlookBar1OutlookList3Items3Click", "服务业绩", "对不起，您无权进行服务业绩操作！", "TfwyjForm", P::Service),
        outlook("统计查询", 16, "员工业绩", "fcOutlookBar1OutlookList3Items4Click", "员工业绩", "对不起，您无权进行员工业绩操作！", "TygyjForm", P::Performance),
        outlook("统计查询", 16, "满意度统计", "fcOutlookBar1OutlookList3Items5Click", "满意度统计", "对不起，您无权进行员满意度统计操作！", "TmydtjForm", P::Satisfaction),
        outlook("统计查询", 16, "推荐人统计", "fcOutlookBar1OutlookList3Items6Click", "推荐人统计", "对不起，您无权进行推荐人统计操作！", "TtjryjForm", P::Referrer),
        outlook("统计查询", 16, "值柜统计", "fcOutlookBar1OutlookList3Items7Click", "值柜统计", "对不起，您无权进行值柜统计操作！", "TzgtjForm", P::CounterStats),

        outlook("经营分析", 16, "全年月收入评比", "fcOutlookBar1OutlookList4Items0Click", "全年月收入评比", "对不起，您无权进行全年月收入评比操作！", "TsrpbForm", P::BarChart),
        outlook("经营分析", 16, "全年月支出评比", "fcOutlookBar1OutlookList4Items1Click", "全年月支出评比", "对不起，您无权进行全年月支出评比操作！", "TzcpbForm", P::BarChart),
        outlook("经营分析", 16, "套系欢迎程度评比", "fcOutlookBar1OutlookList4Items2Click", "套系欢迎程度评比", "对不起，您无权进行套系欢迎程度评比操作！", "TtxpbForm", P::Chart),
        outlook("经营分析", 16, "最受欢迎门市小姐评比", "fcOutlookBar1OutlookList4Items3Click", "最受欢迎门市小姐评比", "对不起，您无权进行最受欢迎门市小姐评比操作！", "TxjpbForm", P::Chart),
        outlook("经营分析", 16, "入店原因调查", "fcOutlookBar1OutlookList4Items4Click", "入店原因调查", "对不起，您无权进行入店原因调查操作！", "TrdyydcForm", P::Chart),
        outlook("经营分析", 16, "比较过几家影楼统计", "fcOutlookBar1OutlookList4Items5Click", "比较过几家影楼", "对不起，您无权进行比较过几家影楼操作！", "TyltjForm", P::Chart),
        outlook("经营分析", 16, "最终选择本店的原因", "fcOutlookBar1OutlookList4Items6Click", "最终选择本店的原因", "对不起，您无权进行最终选择本店的原因操作！", "TxzbdyyForm", P::Chart),
        outlook("经营分析", 16, "对本店的感觉统计图表", "fcOutlookBar1OutlookList4Items7Click", "对本店的感觉统计图表", "对不起，您无权进行对本店的感觉统计图表操作！", "TbdgjtjForm", P::Chart),
        outlook("经营分析", 16, "退单原因统计分析", "fcOutlookBar1OutlookList4Items8Click", "退单原因统计分析", "对不起，您无权进行退单原因统计分析操作！", "TtdyytjForm", P::BarChart),
        outlook("经营分析", 16, "客源地统计分析", "fcOutlookBar1OutlookList4Items9Click", "客源地统计分析", "对不起，您无权进行客源地统计分析操作！", "TkydtjForm", P::BarChart),

        outlook("系统维护", 10, "操作权限", "fcOutlookBar1OutlookList5Items0Click", "操作权限", "对不起，您无权进行操作权限设置！", "TczszForm", P::Rights),
        outlook("系统维护", 10, "数据备份", "fcOutlookBar1OutlookList5Items1Click", "数据备份", "对不起，您无权进行数据备份！", "TbackupForm", P::Backup),
        outlook("系统维护", 10, "数据恢复", "fcOutlookBar1OutlookList5Items2Click", "数据恢复", "对不起，您无权进行数据恢复！", "TrestoreForm", P::Restore),
        outlook("系统维护", 10, "数据压缩", "fcOutlookBar1OutlookList5Items3Click", "数据压缩", "对不起，您无权进行数据压缩！", "TsjysForm", P::Compact),
        outlook("系统维护", 10, "数据清理", "fcOutlookBar1OutlookList5Items4Click", "数据清理", "对不起，您无权进行数据清理！", "TsjqlForm", P::Clean),

        outlook("帮助", 10, "版权信息", "fcOutlookBar1OutlookList6Items0Click", "", "", "TbqxxForm", P::About),
        outlook("帮助", 10, "系统介绍", "fcOutlookBar1OutlookList6Items2Click", "", "", "TxtjsForm", P::Intro),

        // The daily-reminder hub, tab by tab.
        hub("每日提醒", "今天有几个拍照客户？", "查看", "BitBtn1Click", "今日业务", "对不起，您无权进行今日业务操作！", "TjrywForm"),
        hub("每日提醒", "今天有几个选片客户？", "查看", "BitBtn2Click", "今日业务", "对不起，您无权进行今日业务操作！", "TjrywForm:2"),
        hub("每日提醒", "今天有几个取件客户？", "查看", "BitBtn3Click", "今日业务", "对不起，您无权进行今日业务操作！", "TjrywForm:3"),
        hub("每日提醒", "今天有几个过生日客户？", "查看", "BitBtn4Click", "客户生日", "对不起，您无权进行客户生日操作！", "TkhsrForm"),
        hub("每日提醒", "今天有几个婚庆客户？", "查看", "BitBtn5Click", "结婚周年", "对不起，您无权进行结婚周年操作！", "TjhznForm"),
        hub("每日提醒", "今天有几个客户化新娘装？", "查看", "BitBtn6Click", "新娘妆", "对不起，您无权进行新娘妆操作！", "TxnzForm:3"),
        hub("每日提醒", "今天有几个客户婚礼摄像？", "查看", "BitBtn7Click", "婚礼摄像", "对不起，您无权进行婚礼摄像操作！", "ThlsxForm:3"),
        hub("每日提醒", "今天有几个员工过生日？", "查看", "BitBtn8Click", "员工设置", "对不起，您无权进行员工设置！", "TygszForm"),

        hub("老板知道", "我今天挣了多少钱？约了几个套系？", "进入", "BitBtn9Click", "日财务表", "对不起，您无权进行日财务表操作！", "TrcwbbForm"),
        hub("老板知道", "我这个月挣了多少钱？我这一年挣了多少钱？", "进入", "BitBtn10Click", "财务报表", "对不起，您无权进行财务报表操作！", "TcwbbForm"),
        hub("老板知道", "我这个月支出多少？经营性支出和日常支出各是多少？", "进入", "BitBtn11Click", "财务报表", "对不起，您无权进行财务报表操作！", "TcwbbForm:1"),
        hub("老板知道", "欠款客户有哪些？一共欠了多少钱？", "进入", "BitBtn12Click", "客户查询", "对不起，您无权进行客户查询操作！", "TkhcxForm:3"),
        hub("老板知道", "一年下来我哪个月收入是全年中最好的？", "进入", "BitBtn13Click", "全年月收入评比", "对不起，您无权进行全年月收入评比操作！", "TsrpbForm"),
        hub("老板知道", "我想知道每个客户的套系成本和二消的成本是多少？", "进入", "BitBtn14Click", "审核定单", "对不起，您无权进行审核定单操作！", "TshddForm"),
        hub("老板知道", "我想知道哪个门市接单最多？", "进入", "BitBtn15Click", "最受欢迎门市小姐评比", "对不起，您无权进行最受欢迎门市小姐评比操作！", "TxjpbForm"),

        hub("策划知道", "我的客户都来自哪里？哪个小区？", "进入", "BitBtn16Click", "客源地统计分析", "对不起，您无权进行客源地统计分析操作！", "TkydtjForm"),
        hub("策划知道", "我的客户是通过什么方式知道我的？", "进入", "BitBtn17Click", "入店原因调查", "对不起，您无权进行入店原因调查操作！", "TrdyydcForm"),
        hub("策划知道", "我的客户选择我的原因是什么？", "进入", "BitBtn18Click", "最终选择本店的原因", "对不起，您无权进行最终选择本店的原因操作！", "TxzbdyyForm"),
        hub("策划知道", "我的客户对我的影楼满意吗？", "进入", "BitBtn19Click", "对本店的感觉统计图表", "对不起，您无权进行对本店的感觉统计图表操作！", "TbdgjtjForm"),
        hub("策划知道", "我的客户对我的员工满意吗？", "进入", "BitBtn20Click", "满意度统计", "对不起，您无权进行员满意度统计操作！", "TmydtjForm"),
        hub("策划知道", "在本行业我最强劲的竞争对手是谁？", "进入", "BitBtn21Click", "比较过几家影楼", "对不起，您无权进行比较过几家影楼操作！", "TyltjForm"),
        hub("策划知道", "客户选择的最多的套系是哪些？", "进入", "BitBtn22Click", "套系欢迎程度评比", "对不起，您无权进行套系欢迎程度评比操作！", "TtxpbForm"),

        hub("客服知道", "今天有几个客户过生日？", "进入", "BitBtn23Click", "客户生日", "对不起，您无权进行客户生日操作！", "TkhsrForm"),
        hub("客服知道", "需要跟单的客户回访了吗？", "进入", "BitBtn24Click", "值柜统计", "对不起，您无权进行值柜统计操作！", "TzgtjForm"),
        hub("客服知道", "退单客户有哪些？退单原因是什么？电话回访了吗？", "进入", "BitBtn25Click", "退单原因统计分析", "对不起，您无权进行退单原因统计分析操作！", "TtdyytjForm"),
        hub("客服知道", "今天有几个客户是结婚周年？", "进入", "BitBtn26Click", "结婚周年", "对不起，您无权进行结婚周年操作！", "TjhznForm"),

        hub("后期知道", "截至到目前，没有制作完成或没有返回的件有哪些？只列出已选完片的客户的件。", "后期加工查询", "BitBtn27Click", "", "", "TwwcjcxForm"),

        hub("财务知道", "我要设置经营性支出项目！", "进入", "BitBtn28Click", "固定费用与经营性费用设置", "对不起，您无权进行固定费用与经营性费用设置！", "TgdfyszForm"),
        hub("财务知道", "我要录入经营性支出！", "进入", "BitBtn29Click", "固定费用与经营性费用录入", "对不起，您无权进行固定费用与经营性费用录入！", "TgdfylrForm"),
        hub("财务知道", "我要录入日常支出！", "进入", "BitBtn30Click", "现金支出", "对不起，您无权进行现金支出操作！", "TxjzcForm"),
        hub("财务知道", "我要计算员工工资！", "进入", "BitBtn31Click", "员工业绩", "对不起，您无权进行员工业绩统计！", "TygyjForm:4"),
        hub("财务知道", "我要审核每天的约单！", "进入", "BitBtn32Click", "审核定单", "对不起，您无权进行审核定单操作！", "TshddForm"),

        hub("日历", "", "门市工作日历", "BitBtn33Click", "日历", "对不起，您无权进行门市日历操作！", "TmsrlForm"),
        hub("日历", "", "财务收支日历", "BitBtn34Click", "财务报表", "对不起，您无权进行财务报表操作！", "TcwbbForm"),
    };
    // Returning the local by name lets the vector be moved or built in place, so the rows are not
    // copied again.
    return t;
}

} // namespace

// The vector is const and lives until the program ends, so references to it and pointers to its
// rows stay valid for as long as windows need them.
const std::vector<NavItem>& NavigationTable()
{
    // A static inside the function is built on the first call, so code that runs during start-up
    // of another source file also gets a complete table. The language makes this first build safe
    // against concurrent calls.
    static const std::vector<NavItem> table = buildTable();
    // Callers should bind the result to a reference; a plain auto would copy the whole table, and
    // pointers into that copy would die with it.
    return table;
}

// A linear search that needs both place and handler to match exactly, including case. Asking for
// "BitBtn1Click" in NavPlace::Menu finds nothing, although the hub has that handler. The returned
// pointer refers to the shared table and must not be deleted.
const NavItem* FindNavItem(NavPlace place, const QString& handler)
{
    // The loop variable has to be a reference: with a copy, the returned address would point to an
    // object that ends with the loop step.
    for (const NavItem& item : NavigationTable())
        if (item.place == place && item.handler == handler)
            return &item;
    // Callers must test for this before passing the row on, because RunNavItem takes a reference.
    return nullptr;
}

// Collects a caption each time it differs from the last one collected, with no search through the
// earlier ones. A group split into two runs would therefore appear twice. The outlook rows give
// "门市流程", "日常操作", "统计查询", "经营分析", "系统维护", "帮助".
std::vector<QString> NavGroups(NavPlace place)
{
    // Stays empty if no row belongs to the place.
    std::vector<QString> groups;
    // Rows of other places are skipped and do not interrupt a run. The empty() test must come
    // before back(), which is undefined on an empty vector; it also makes the first matching row
    // add its group whatever the caption is.
    for (const NavItem& item : NavigationTable())
        if (item.place == place && (groups.empty() || groups.back() != item.group))
            groups.push_back(item.group);
    // For the tool bar this holds one empty caption, not zero entries: its first row adds the
    // empty group and the later rows equal it.
    return groups;
}

// Works on the row alone, so a tool button, a menu entry and a hub button behave alike once their
// row is found. Both the check and the opener receive `from`.
void RunNavItem(const NavItem& item, QWidget* from)
{
    // The order of the two tests matters: a row without a right never reaches CheckFunctionRight.
    // When the check returns false, the target is not opened.
    if (!item.right.isEmpty() && !CheckFunctionRight(item.right, item.refusal, from))
        return;
    // Reached when the row names no right or the check returned true. openTarget is given only the
    // key and the widget, not the right, so the check has to come first. The key goes over whole,
    // suffix included.
    openTarget(item.target, from);
}

} // namespace pelm
