/*
 * Shows a fixed text in a small window that can only be read and scrolled. The constructor fills
 * the text once from HelpText, and no order or database is consulted, so the words are the same
 * whichever order is loaded.
 */
#include "XphelpForm.h"

#include "DialogLayout.h"
#include "WindowRegistry.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxphelpForm, xphelpForm)

TxphelpForm::TxphelpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xphelpForm"));
    setWindowTitle(QStringLiteral("选片帮助"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(HelpText());
    // The window has a fixed size and cannot be enlarged, so scrolling is how the later answers
    // are reached.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    setFixedSize(472, 506);
}

QString TxphelpForm::HelpText()
{
    // The adjacent literals join into one string, so a line breaks only where \n is written. A
    // literal that merely continues an answer carries none and is left to the text box to wrap.
    return QStringLiteral(
        "1、商品保存按钮和选片补款按钮为什么是浅灰色的，不能点击？\n"
        "答：只有“增加商品”、“套系赠送商品”或“婚庆当天赠送商品”有了变动以后，“保存商品”按钮才可以点击；"
        "选片补款按钮要在做过选片收款以后才可以点击。选片收款只做一次，以后的补款可以做任意多次。\n\n"
        "2、做完选片收款后，为什么欠款为负值？\n"
        "答：客户选中的毛片要先作为增加商品放进去（在“增加商品”中点右键“添加商品”，选择毛片类，填写张数），"
        "然后再做选片收款；否则应收款里没有这些毛片的金额，欠款就会成为负值。\n\n"
        "3、我想查看该客户消费了多少商品和已经交了多少钱？\n"
        "答：点击“消费累积”，可以看到客户的详细资料、买过的商品、交过的钱和定单进行到了哪一步。\n\n"
        "4、如何给‘增加商品’表增加商品？\n"
        "答：在“增加商品”表格中点击鼠标右键，选择“添加商品”，在商品列表中双击要增加的商品，填写后确定；"
        "全部增加好以后点击“保存商品”。\n\n"
        "5、如何删除添加的商品？\n"
        "答：在表格中选中要删除的商品，点击鼠标右键，选择“删除商品”即可。\n\n"
        "6、应收款、已收款、欠款是怎么计算的？\n"
        "答：应收款＝套系金额＋增加商品金额－预约打折-选片打折\n"
        "已收款＝预约收款＋拍照收款＋选片收款＋取件收款＋补款合计\n"
        "欠款＝应收款－已收款\n\n"
        "7、怎样才能知道今天都收多少钱，支出了多少钱，签了几个定单？\n"
        "答：请查看日常业务中的“日财务报表”，里面有当天的收入、支出和新签的定单。\n\n"
        "8、如何退款和退单？\n"
        "答：补款时输入负数金额就是退款，例如-200.00；退单请在定单修改中把该定单删除。");
}

} // namespace pelm
