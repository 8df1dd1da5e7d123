/*
 * Shows a fixed-size window with a banner, the terms of use and the contact details. The
 * constructor builds all of the content, and afterwards the only thing that reacts is a click on a
 * contact link, which goes through LinkClick to the system's handler. OpenFrom just runs the
 * window modally, since there is no state to prepare.
 */
#include "BqxxForm.h"

#include "DialogLayout.h"
#include "Pictures.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TbqxxForm, bqxxForm)

namespace {

// Kept as a narrow string and decoded with fromUtf8 in the constructor, so this source has to stay
// UTF-8 encoded. Each \n becomes a line break in the memo.
const char* const kTerms =
    "软件使用条款\n"
    "\n"
    "1. 本软件的著作权归Quorvane软件工作室所有。购买本软件的影楼取得在本店计算机上使用本软件的权利，"
    "但不得复制、出租、转让或以其他方式向第三方提供本软件。\n"
    "2. 本软件按现状提供。我们尽力保证软件正确可靠，但对因使用或不能使用本软件而造成的数据丢失或营业损失，"
    "不承担赔偿责任。请您定期备份数据，并妥善保管备份。\n"
    "3. 影楼在本软件中输入的客户资料、收款记录等数据归影楼所有，我们不会收集或查看这些数据。"
    "请您妥善保管操作密码，不要将超级用户密码告诉无关人员。\n"
    "4. 在服务期内，我们为您提供电话和邮件技术支持，并提供软件的更新版本。\n"
    "5. 安装或使用本软件，即表示您同意以上条款。\n";

// Both values go into one arg() call, which replaces %1 and %2 in a single pass, so a percent sign
// in the target cannot be taken for a placeholder. Neither value is escaped: callers must pass
// text that is valid inside HTML.
QString link(const QString& target, const QString& text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#ff0000; text-decoration:underline;\">%2</a>").arg(target, text);
}

// The format is fixed to rich text instead of being left to Qt's detection, so plain lines are
// parsed as HTML too, and a literal < or & in them has to be written as an entity.
QLabel* centred(QWidget* parent, const QString& objectName, const QString& html)
{
    auto* l = new QLabel(html, parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::RichText);
    return l;
}

} // namespace

TbqxxForm::TbqxxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bqxxForm"));
    setWindowTitle(QStringLiteral("版权信息"));
    // This replaces the whole set of flags: the title bar keeps its system menu and close button
    // but gets no minimise or maximise button, in keeping with the fixed size below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(600, 502);
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);

    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(450, 60);
    Image1->setScaledContents(true);
    // The banner is requested at exactly the label's size; a change of one size needs the same
    // change in the other, or the label stretches the picture.
    Image1->setPixmap(SplashPicture(QSize(450, 60)));

    Label1 = named(new QLabel(QStringLiteral("本软件的著作权归 Quorvane软件工作室 所有"), this), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setMinimumHeight(28);

    Memo1 = named(new QTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Set as plain text, so the memo shows the terms as written and does not interpret them as
    // HTML.
    Memo1->setPlainText(QString::fromUtf8(kTerms));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 225));  // the information background
    Memo1->setPalette(pal);

    const QString site = QStringLiteral("https://www.quorvane.example/");
    auto* Label2 = centred(this, QStringLiteral("Label2"), QStringLiteral("Quorvane软件工作室"));
    auto* Label3 = centred(this, QStringLiteral("Label3"), QStringLiteral("地址：示例市光明路100号 示例大厦12层　邮编：100000"));
    auto* Label4 = centred(this, QStringLiteral("Label4"), QStringLiteral("电话：0000-88886666　传真：0000-88886667"));
    Label7 = centred(this, QStringLiteral("Label7"), QStringLiteral("网址：") + link(site, QStringLiteral("www.quorvane.example")));
    Label9 = centred(this, QStringLiteral("Label9"),
                     QStringLiteral("业务信箱：") + link(QStringLiteral("mailto:sales@quorvane.example"), QStringLiteral("sales@quorvane.example"))
                         + QStringLiteral("　") + link(QStringLiteral("mailto:order@quorvane.example"), QStringLiteral("order@quorvane.example")));
    Label11 = centred(this, QStringLiteral("Label11"),
                      QStringLiteral("技术信箱：") + link(QStringLiteral("mailto:support@quorvane.example"), QStringLiteral("support@quorvane.example"))
                          + QStringLiteral("　") + link(QStringLiteral("mailto:service@quorvane.example"), QStringLiteral("service@quorvane.example")));
    for (QLabel* l : {Label7, Label9, Label11}) {
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // QLabel emits linkActivated only while it does not open links itself. Switching this on
        // would bypass LinkClick, and without the mouse flag above the links would not respond to
        // clicks.
        l->setOpenExternalLinks(false);
        connect(l, &QLabel::linkActivated, this, &TbqxxForm::LinkClick);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(Label1);
    // The memo alone has a stretch factor, so it takes the height left over by the banner and the
    // contact lines.
    layout->addWidget(Memo1, 1);
    for (QLabel* l : {Label2, Label3, Label4, Label7, Label9, Label11})
        layout->addWidget(l);
}

void TbqxxForm::LinkClick(const QString& link)
{
    ui::openUrl(QUrl(link));
}

void TbqxxForm::OpenFrom(QWidget*)
{
    ui::execModal(bqxxForm());
}

} // namespace pelm
