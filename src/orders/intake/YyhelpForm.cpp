/*
 * Shows the booking window's help as one fixed, read-only text in a scrolling box that fills the
 * dialog.
 */
#include "YyhelpForm.h"

#include "DialogLayout.h"
#include "WindowRegistry.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TyyhelpForm, yyhelpForm)

TyyhelpForm::TyyhelpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yyhelpForm"));
    setWindowTitle(QStringLiteral("预约帮助"));
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(HelpText());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    // The size does not follow the text, so longer help is reached with the scroll bar, which is
    // kept visible for that reason.
    setFixedSize(520, 420);
}

QString TyyhelpForm::HelpText()
{
    // The adjacent literals join into one string, and a double line break separates the answers.
    // The text states rules that the booking code carries out, such as the formula for the
    // receivable, so a change to those rules needs a change here.
    return QStringLiteral(
        "一、为什么要先输入会员卡号？\n"
        "答：预约时请先刷卡或输入会员卡号，然后按回车确认，再按一次回车即可“开单”。老客户开单后会自动带出男宾、女宾姓名。"
        "有的读卡器刷卡后不会自动回车，这时请手工按一下回车键。\n\n"
        "二、怎样给客户增加商品？\n"
        "答：在“增加商品”表格中点击鼠标右键，选择“添加商品”，在商品列表中双击要增加的商品，填写单价、数量和服务人员后确定。"
        "增加的商品是要另外收费的，金额会自动加到应收款中。\n\n"
        "三、被替换商品是做什么用的？\n"
        "答：客户想把套系中的商品换成别的商品时使用。例如套系中含一个12寸相框，客户想换成14寸的：在“套系商品”中选中12寸相框，"
        "点击右键选择“替换商品”，它就移到“被替换商品”中并按售价抵扣；再在“增加商品”中添加14寸相框，两者的差价就计入应收款。\n\n"
        "四、怎样删除商品？\n"
        "答：在相应的表格中选中商品，点击鼠标右键，选择“删除商品”即可（需要有相应的删除权限）。"
        "删除套系商品不抵扣金额，删除被替换商品或增加商品会重新计算应收款。\n\n"
        "五、应收款、已收款和欠款是怎样计算的？\n"
        "答：应收款 = 套系价格 − 被替换商品金额 + 增加商品金额 − 预约打折；已收款 = 预约收款；欠款 = 应收款 − 已收款。\n\n"
        "六、客户编号有什么用？\n"
        "答：客户编号由系统自动生成，每对客户一个，不会重复。以后拍照、选片、后期、取件等每一步都要凭这个编号查找客户，请务必写在定单上。\n\n"
        "七、客户要退款或退单怎么办？\n"
        "答：退款请在补款时输入负数金额；退单请在拍照窗口中操作（只有超级用户可以退单）。");
}

} // namespace pelm
