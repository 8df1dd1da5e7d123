/*
 * Runs the points window over the shared data set ADODS_gbxx, which the grid shows and the search
 * filters. The opener calls Reset, which reopens the list, and then shows the form modally; done
 * closes the list again, so the data set is open for this window only between those two. ShowPhoto
 * follows the list's current row and keeps PhotoPath in step with the picture, and the code that
 * searches, lists all or answers a click in the grid ends by calling it. The rebate window works
 * on the current member, whose row is reread afterwards.
 */
#include "JfflForm.h"

#include "DhsptjForm.h"
#include "DialogLayout.h"
#include "ErrorReport.h"
#include "GridKit.h"
#include "HyflForm.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "PhotoForm.h"
#include "Rebate.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TjfflForm, jfflForm)

TjfflForm::TjfflForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jfflForm"));
    setWindowTitle(QStringLiteral("贵宾积分与返利"));

    auto* title = named(makeHeading(this, QStringLiteral("贵 宾 积 分 与 返 利"), 16), QStringLiteral("Label1"));
    auto* help = new QLabel(QStringLiteral("说明：客户累计消费达到设定的金额（例如680元）即成为本店贵宾；贵宾本人及其介绍的朋友每消费20元，"
                                           "贵宾即得1分，\n积分累计后可用于返利：1分可兑换本店价值1元的商品或服务。"),
                            this);
    help->setObjectName(QStringLiteral("Label2"));
    help->setStyleSheet(QStringLiteral("color: blue;"));

    auto* searchLabel = new QLabel(QStringLiteral("查询会员："), this);
    searchLabel->setStyleSheet(QStringLiteral("color: red;"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 262);  // its hint whole
    Edit1->setPlaceholderText(QStringLiteral("请输入会员卡号或男宾姓名或女宾姓名进行查询"));
    Edit1->setToolTip(Edit1->placeholderText());
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("列出全部"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("会员返利"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("返利统计"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("关闭"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_gbxx, {0, 60, 90, 60, 60, 80, 60, 60, 60, 60, 0},
                       {QStringLiteral("会员积分"), QStringLiteral("积分返利"), QStringLiteral("剩余积分")});

    Image2 = named(new QLabel(this), QStringLiteral("Image2"));
    Image2->setFixedSize(120, 150);
    Image2->setScaledContents(true);
    Image2->setFrameShape(QFrame::Box);
    // QLabel has no double-click signal, so the form watches the label's events and eventFilter
    // turns the double-click into Image2DblClick.
    Image2->installEventFilter(this);

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(Edit1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4, BitBtn5, BitBtn3})
        search->addWidget(b);
    search->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1, 1);
    body->addWidget(Image2, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(help);
    layout->addLayout(search);
    layout->addLayout(body, 1);
    resize(900, 520);

    wire(DBGrid1, &QTableView::clicked, this, &TjfflForm::DBGrid1CellClick);
    wire(BitBtn1, &QPushButton::clicked, this, &TjfflForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TjfflForm::BitBtn2Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TjfflForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TjfflForm::BitBtn5Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TjfflForm::BitBtn3Click);
    FollowInputMethod({Edit1});
}

void TjfflForm::OpenFrom(QWidget*)
{
    TjfflForm* f = jfflForm();
    f->Reset();
    ui::execModal(f);
}

void TjfflForm::Reset()
{
    // The list is closed and opened again with its filter off, so a search from an earlier use
    // does not narrow it.
    DataSet& list = DM().ADODS_gbxx;
    list.close();
    list.setFiltered(false);
    list.open();
    PhotoPath.clear();
    // Comes after open() because it reads the list's current row.
    ShowPhoto();
    Edit1->clear();
}

void TjfflForm::ShowPhoto()
{
    // The old picture goes first; otherwise a member without a photo would be shown with the
    // previous member's face.
    Image2->clear();
    DataSet& list = DM().ADODS_gbxx;
    // PhotoPath keeps its value only when the file was found, so an empty path means that no
    // picture is shown. With no current row it is empty from the start.
    PhotoPath = list.hasCurrent() ? list.current().text(QStringLiteral("照片")) : QString();
    if (PictureFileExists(PhotoPath))
        Image2->setPixmap(QPixmap(LocalPicturePath(PhotoPath)));
    else
        PhotoPath.clear();
}

void TjfflForm::BitBtn1Click()
{
    DataSet& list = DM().ADODS_gbxx;
    // The old filter is off before the text is looked at, so blank text lists everybody. Other
    // text is sought, trimmed, in the card number and both names, and a match in one of the three
    // is enough.
    list.setFiltered(false);
    const QString t = Edit1->text().trimmed();
    if (!t.isEmpty()) {
        list.setFilter(Filter::containsInAny({QStringLiteral("会员卡号"), QStringLiteral("男宾姓名"), QStringLiteral("女宾姓名")}, t));
        list.setFiltered(true);
    }
    // Filtering can change the current row, so the picture is read anew.
    ShowPhoto();
}

void TjfflForm::BitBtn2Click()
{
    // The search text stays in Edit1; only the filter is taken away.
    DM().ADODS_gbxx.setFiltered(false);
    ShowPhoto();
}

void TjfflForm::BitBtn4Click()
{
    DataSet& list = DM().ADODS_gbxx;
    if (!list.hasCurrent())
        return;
    // The member is read before the modal window opens, so the refresh afterwards finds its row by
    // 编号 and does not depend on which row is current by then.
    const RebateMember member = RebateMemberOf(list.current());
    ThyflForm::OpenFor(member, this);
    // A saved rebate shows at once in the list.
    if (list.isOpen())
        list.refreshRow(QStringLiteral("编号"), member.id);
}

void TjfflForm::BitBtn5Click()
{
    TdhsptjForm::OpenFrom(this);
}

void TjfflForm::BitBtn3Click()
{
    reject();
}

void TjfflForm::DBGrid1CellClick()
{
    DataSet& list = DM().ADODS_gbxx;
    if (!list.isOpen() || list.isEmpty())
        return;
    ShowPhoto();
}

void TjfflForm::Image2DblClick()
{
    DataSet& list = DM().ADODS_gbxx;
    // The file is checked once more, since it can have disappeared after ShowPhoto found it.
    if (!list.isOpen() || list.isEmpty() || !PictureFileExists(PhotoPath))
        return;
    photoForm()->ShowPhoto(PhotoPath, QString(), this);
}

void TjfflForm::FormClose()
{
    // ADODS_gbxx is shared through DM(), so no filter of this window is left on it.
    DataSet& list = DM().ADODS_gbxx;
    list.setFiltered(false);
    list.close();
}

// QDialog passes through done() on accept, on reject and on the title bar's close button, so the
// clean-up here covers all three. It runs before the dialog ends.
void TjfflForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

bool TjfflForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image2 && e->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Qt does not allow an exception to leave an event handler, so the call runs inside the
        // wrapper that reports errors.
        RunReportingErrors([this] { Image2DblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace pelm
