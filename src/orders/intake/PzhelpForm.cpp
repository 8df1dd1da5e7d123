/*
 * Shows a fixed help text in a read-only box that fills the whole dialog; HelpText supplies the
 * text once, when the window is built.
 */
#include "PzhelpForm.h"

#include "DialogLayout.h"
#include "WindowRegistry.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TpzhelpForm, pzhelpForm)

TpzhelpForm::TpzhelpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pzhelpForm"));
    setWindowTitle(QStringLiteral("拍照帮助"));
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(HelpText());
    // The window cannot be resized, so a text longer than the box is reached by scrolling.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    setFixedSize(472, 506);
}

// Needs no window, being static. The answers describe rules kept elsewhere, such as issued goods
// being neither replaced nor deleted, so a change to those rules needs a change here too.
QString TpzhelpForm::HelpText()
{
    // The adjacent literals join into one string: "\n" ends a question, "\n\n" an answer, and
    // pieces without either run on as one paragraph.
    return QStringLiteral(
        "一、怎样找到要拍照的客户？\n"
        "答：在“会员卡号”中刷卡或输入会员卡号，按回车或点“确定”，就会调出该卡号还没有取件的定单。"
        "不知道卡号时点“查找”，在“查询客户”中输入卡号、客户编号、男宾或女宾姓名、套系名称或地址的一部分，"
        "双击列表中的客户或点“确定”即可。\n\n"
        "二、拍照时客户要增加或换掉商品怎么办？\n"
        "答：在相应的表格中点击鼠标右键操作：“套系商品”中可以免费赠送商品（需要有赠送权限）、替换商品（按商品现在的售价抵扣）"
        "或删除商品；“增加商品”中可以添加要另外收费的商品。改完后一定要点“保存商品”，否则改动不会保存。"
        "已经出库的商品不能再替换或删除。\n\n"
        "三、拍完照后要做什么？\n"
        "答：点“服务人员”，录入拍照张数、实际拍照时间、选片时间、取件时间以及摄影师、化妆师等服务人员，然后保存。"
        "保存后本定单的拍照流程就结束了。以后选片收款和取件都要用到这里录入的服务人员。\n\n"
        "四、套系补款和商品补款有什么不同？\n"
        "答：“套系补款”是客户补交套系的款项，和预约款一样算一次业绩，算在定单人员名下；"
        "“商品补款”是客户为增加的商品付款，算二次业绩，算在您选择的人员名下。补款金额输入负数就是退款。\n\n"
        "五、客户要换套系怎么办？\n"
        "答：点“更换套系”，选择新的套系，价格可以修改。应收款和欠款会按新旧套系的差价调整，套系商品换成新套系的商品。"
        "勾选“立即补套系款”可以同时收取差价。套系中有商品已经出库的不能再更换套系。\n\n"
        "六、客户要退单怎么办？\n"
        "答：只有超级用户可以退单。选择“真的退单”时填写退款金额（正数）、退款备注和退单原因，定单会作废，"
        "财务报表里会出现退款金额；选择“删除约单”时，该定单和它的全部收款记录都会被删除。有商品已经出库的定单不能退单。\n\n"
        "七、“打印”打印的是什么？\n"
        "答：打印本定单的套系补款收款凭证，金额是到目前为止的套系补款累计，收款日期是拍照时间。");
}

} // namespace pelm
