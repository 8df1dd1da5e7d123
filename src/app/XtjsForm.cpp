/*
 * Shows a fixed introduction to the program in a small modal dialog. The text is a constant put
 * into a read-only box when the window is built, so showing it again needs no preparation and
 * reads no data.
 */
#include "XtjsForm.h"

#include "DialogLayout.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TxtjsForm, xtjsForm)

namespace {

// Adjacent literals join without a break, so a paragraph ends only where \n is written; the one on
// the shop workflow spans two literals.
const char* const kIntroduction =
    "Quorvane婚纱影楼管理系统是为婚纱摄影影楼设计的门市管理软件。\n"
    "\n"
    "门市流程：从预约、拍照、选片、后期到取件，记录每一张定单的套系、商品、收款和制作进度，"
    "随时查询客户状态和欠款。\n"
    "财务管理：日财务报表、月财务报表和年财务报表，现金支出和经营性费用，财务收支日历，"
    "清楚地反映影楼的收入、支出和利润。\n"
    "库存管理：商品入库、出库和库存，进货和销售查询。\n"
    "员工管理：员工资料、业绩统计、奖罚记录、提成设置和每月工资计算。\n"
    "经营分析：全年月收入和支出评比、套系欢迎程度、门市业绩、客户来源、入店原因和退单原因等统计图表，"
    "为影楼的经营决策提供依据。\n"
    "此外还有婚纱租售、婚礼摄像、新娘妆、单项收入、贵宾积分与返利、客户调查和满意度调查等功能。\n";

} // namespace

TxtjsForm::TxtjsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xtjsForm"));
    setWindowTitle(QStringLiteral("软件简介"));
    // Replaces the whole set of flags, so each wanted title bar element must be named; minimise
    // and maximise buttons are left out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(357, 293);

    Label1 = named(new QLabel(QStringLiteral("Quorvane婚纱影楼管理系统介绍"), this), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont big = Label1->font();
    big.setPixelSize(21);
    Label1->setFont(big);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);

    Memo1 = named(new QTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Set as plain text, so nothing in it is taken for markup. The literal's bytes must be UTF-8.
    Memo1->setPlainText(QString::fromUtf8(kIntroduction));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 225));
    Memo1->setPalette(pal);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("关闭"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    // The stretch of 1 gives the text box the height left over by the title and the button.
    layout->addWidget(Memo1, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
}

void TxtjsForm::OpenFrom(QWidget*)
{
    ui::execModal(xtjsForm());
}

} // namespace pelm
