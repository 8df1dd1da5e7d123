#include "MainForm.h"

#include "Pictures.h"
#include "Startup.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace pelm {

TPicturePanel::TPicturePanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void TPicturePanel::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void TPicturePanel::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(contentsRect(), picture_);
    }
    QFrame::paintEvent(e);
}

PELM_WINDOW(TmainForm, mainForm)

TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Quorvane婚纱影楼管理系统"));
    resize(1024, 720);

    Image1 = new TPicturePanel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(BuiltInBackground());
    setCentralWidget(Image1);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("基本设置"));
    N82 = settings->addAction(QStringLiteral("换班登录"));
    N82->setObjectName(QStringLiteral("N82"));
    wire(N82, &QAction::triggered, this, &TmainForm::N82Click);
    N31 = settings->addAction(QStringLiteral("更改当前用户操作密码"));
    N31->setObjectName(QStringLiteral("N31"));
    wire(N31, &QAction::triggered, this, &TmainForm::N31Click);

    QMenu* maintenance = menuBar()->addMenu(QStringLiteral("系统维护"));
    rightsItem = maintenance->addAction(QStringLiteral("操作权限"));
    rightsItem->setObjectName(QStringLiteral("fcOutlookBar1OutlookList5Items0"));
    wire(rightsItem, &QAction::triggered, this, &TmainForm::fcOutlookBar1OutlookList5Items0Click);
    maintenance->addSeparator();
    exitItem = maintenance->addAction(QStringLiteral("退出系统"));
    exitItem->setObjectName(QStringLiteral("exitItem"));
    wire(exitItem, &QAction::triggered, this, &TmainForm::ToolButton8Click);

    QToolBar* tools = addToolBar(QStringLiteral("工具栏"));
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->setIconSize(QSize(40, 40));
    ToolButton8 = new QToolButton(tools);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton8->setText(QStringLiteral("退出系统"));
    ToolButton8->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ToolButton8->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolButton8->setAutoRaise(true);
    ToolButton8->setMinimumSize(79, 59);
    tools->addWidget(ToolButton8);
    wire(ToolButton8, &QToolButton::clicked, this, &TmainForm::ToolButton8Click);

    const int widths[3] = {400, 160, 300};
    const QString texts[3] = {QStringLiteral(" 欢迎使用Quorvane婚纱影楼管理系统"), QString(),
                              QStringLiteral("本软件使用单位：")};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(texts[i], this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setFixedWidth(widths[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panels_[i]);
    }
    statusBar()->setSizeGripEnabled(true);
}

QLabel* TmainForm::statusPanel(int i) const
{
    return (i >= 0 && i < 3) ? panels_[i] : nullptr;
}

void TmainForm::SetOperatorPanel(const QString& text)
{
    panels_[1]->setText(text);
}

void TmainForm::SetStudioPanel(const QString& text)
{
    panels_[2]->setText(text);
}

bool TmainForm::LoadBackgroundPicture(const QString& file)
{
    QPixmap p;
    if (!p.load(file))
        return false;
    Image1->setPicture(p);
    return true;
}

void TmainForm::FocusPicture()
{
    Image1->setFocus();
}

void TmainForm::N82Click()
{
    openTarget(QStringLiteral("TreloginForm"), this);
}

void TmainForm::N31Click()
{
    openTarget(QStringLiteral("TchangemmForm"), this);
}

void TmainForm::fcOutlookBar1OutlookList5Items0Click()
{
    openTarget(QStringLiteral("TczszForm"), this);
}

void TmainForm::ToolButton8Click()
{
    close();
}

void TmainForm::closeEvent(QCloseEvent* e)
{
    if (!ui::confirm(this, QStringLiteral("您确定退出本系统吗？")) || !CompactAndBackupOnExit()) {
        e->ignore();
        return;
    }
    e->accept();
    // Closing the log-in window, the program's main window, ends the program.
    if (QWidget* login = existingWindow(QStringLiteral("TLoginForm")))
        login->close();
}

} // namespace pelm
