/*
 * Shows six pages of built-in help text in a tabbed dialog. The constructor pairs each caption
 * with the page at the same index and builds one text box per pair, so the two arrays must keep
 * the same order. OpenFrom is the way in: it takes the window from howtobeginForm(), goes back to
 * the first tab and runs the window modally.
 */
#include "HowtobeginForm.h"

#include "DialogLayout.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThowtobeginForm, howtobeginForm)

namespace {

const char* const kCaptions[6] = {"如何设置系统", "门市流程操作必读", "预约流程帮助", "拍照流程帮助", "选片流程帮助", "取件流程帮助"};

// Neighbouring string literals join into one, so only the comma after a page's last line separates
// it from the next. A forgotten comma would merge two pages, shift the later ones by one and leave
// the sixth pointer null, which shows as an empty page.
const char* const kPages[6] = {
    // 如何设置系统
    "欢迎使用Quorvane婚纱影楼管理系统！\n"
    "\n"
    "一、先练习，再正式使用\n"
    "建议您先虚构十位客户，从预约开始，依次做拍照、选片、后期、取件，把每一步都走一遍，"
    "看看收款、欠款、商品和报表是怎样变化的。练习时可以随意输入，不必担心出错。\n"
    "\n"
    "二、正式使用之前\n"
    "1. 清除练习数据：在左侧“系统维护”中选择“数据清理”，把练习时输入的客户、收款和流程记录清除。"
    "清理之前最好先做一次“数据备份”。\n"
    "2. 设置套系：在“基本设置”菜单中选择“套系名称设置”，输入本店的每个套系及其价格、张数；"
    "再用“套系赠送商品设置”为每个套系设置包含的商品。\n"
    "3. 设置商品和价格：先用“商品类别设置”建立商品类别，再用“商品信息设置”输入每种商品的编号、名称、进价和卖价。\n"
    "4. 设置员工：先用“部门设置”和“职位与打折权限设置”建立部门和职位，再用“员工设置”输入本店员工。\n"
    "5. 设置操作人员及权限：在“系统维护”中选择“操作权限”，增加每位操作人员，并勾选他可以使用的功能。"
    "新增的操作人员没有任何权限，必须由超级用户为他勾选。\n"
    "6. 更改密码：用“基本设置”菜单中的“更改当前用户操作密码”更改超级用户的初始密码，并请每位操作人员更改自己的密码。\n"
    "7. 输入本店资料：用“您的公司名称、地址、电话设置”输入影楼名称、地址和电话，它们会印在收据和取件单上。\n",

    // 门市流程操作必读
    "门市流程\n"
    "一张定单依次经过：预约 → 拍照 → 选片 → 后期 → 取件。\n"
    "预约从会员卡号开始：输入卡号后按回车，系统会查出这张卡的资料和未完成的定单。\n"
    "选片和取件可以从左侧“门市流程”进入，也可以从“今日业务”或“客户查询”中双击客户进入。\n"
    "\n"
    "常见问题\n"
    "1. 为什么有的地方不能输入姓名？\n"
    "   客户姓名在预约时输入，以后各步骤只显示，不能修改；如需更改，请到客户资料中修改。\n"
    "2. 替换商品有什么用？\n"
    "   客户不要套系中的某件商品，换成另一件时，用替换商品记录被换下的商品，金额会相应调整。\n"
    "3. 增加的商品怎样删除？\n"
    "   在增加商品列表上点右键，选择“删除商品”；已经出库的商品不能删除。\n"
    "4. 应收款、已收款和欠款是怎样计算的？\n"
    "   应收款是套系价格加上增加商品的金额，再按折扣计算；已收款是各次交款的合计；欠款是应收款减去已收款。\n"
    "5. 客户编号为什么重要？\n"
    "   每张定单都有自己的客户编号，收款、商品、流程和报表都按客户编号对应，请不要手工改动。\n"
    "6. 怎样退款和退单？\n"
    "   退款和退单只有超级用户才能办理；退单时请选择退单原因，以便日后统计分析。\n",

    // 预约流程帮助
    "预约\n"
    "1. 输入会员卡号后按回车。新卡会自动建立客户资料；已有未取件定单的卡不能再次预约。\n"
    "2. 选择套系后，套系包含的商品会列在下面。在商品列表上点右键可以添加、删除和替换商品。\n"
    "3. 商品数量可以直接修改。\n"
    "4. 输入预约日期、拍照日期等日期；日期可以直接输入，也可以点右边的按钮选择。\n"
    "5. 推荐人请输入推荐人的会员卡号，推荐人不能是客户本人。\n"
    "6. 另外购买的商品请加在增加商品中，不要加在套系商品中，这样才能分别统计套系业绩和二次消费。\n"
    "7. 预约时可以打折，打折的幅度受您的职位的打折权限限制；应收款减去定金就是欠款。\n"
    "8. 客户详细资料页中的男宾、女宾姓名和电话必须填写。\n",

    // 拍照流程帮助
    "拍照\n"
    "1. 输入会员卡号后按回车，找出这位客户未完成的定单。\n"
    "2. 客户升级套系或补交套系款时，请先办理套系补款，再做其他操作。\n"
    "3. 拍照时客户另外购买的商品，请加在增加商品中。\n"
    "4. 保存时请选择摄影师、化妆师等拍照服务人员，他们的业绩按这里的记录统计。\n",

    // 选片流程帮助
    "选片\n"
    "1. 输入会员卡号后按回车，找出已经拍照的定单。\n"
    "2. 客户加选的照片和其他商品，请加在增加商品中，数量和单价可以修改。\n"
    "3. 选片完成后请收取选片款，收款后可以打印收据。\n"
    "4. 相册、放大照等加做的商品也在这里输入。\n"
    "5. 选片后可以打印取件单，交给客户作为取件的凭证。\n"
    "6. 欠款为负数，表示客户多交了钱，取件时应退还给客户或用于其他消费。\n",

    // 取件流程帮助
    "取件\n"
    "1. 输入会员卡号后按回车，列出这张定单的全部商品。\n"
    "2. 勾选客户这次取走的商品，保存后打印取件单。\n"
    "3. 没有取完的商品可以打印出来，下次取件时再勾选。\n"
    "4. 定单全部取完后如果客户还要加做，请用“修改流程”把这张定单重新打开。\n"
    "5. 取件时请客户填写满意度调查，调查结果用于员工的满意度统计。\n",
};

} // namespace

ThowtobeginForm::ThowtobeginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("howtobeginForm"));
    setWindowTitle(QStringLiteral("如何开始使用本软件？"));
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be named again beside the hints.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(604, 516);  // all six tabs side by side in this font
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei")});
    // Measured in pixels like the window's fixed size, so that the text and the tabs keep their
    // proportion to it at other font resolutions.
    f.setPixelSize(12);
    setFont(f);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    for (int i = 0; i < 6; ++i) {
        // Built without a parent; addTab below hands the box over to the tab widget, which then
        // deletes it.
        Memo[i] = new QPlainTextEdit(QString::fromUtf8(kPages[i]));
        // Object names count from 1 and the array from 0: Memo[0] is "Memo1", Memo[5] is "Memo6".
        Memo[i]->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        Memo[i]->setVerticalScrollBarPolicy(i == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        PageControl1->addTab(Memo[i], QString::fromUtf8(kCaptions[i]));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(PageControl1);
}

void ThowtobeginForm::Prepare()
{
    // Text and scroll positions are left alone; the tab is all that is reset.
    PageControl1->setCurrentIndex(0);
}

void ThowtobeginForm::OpenFrom(QWidget*)
{
    ThowtobeginForm* f = howtobeginForm();
    f->Prepare();
    ui::execModal(f);
}

} // namespace pelm
