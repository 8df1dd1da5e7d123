/*
 * Builds a column in which each group is a header button followed by a scroll area, and keeps one
 * area visible at a time. Groups come first, then their items, since an item is addressed by the
 * index addGroup returned. Header clicks and callers both go through setOpenGroup, which swaps the
 * visible area and starts the timer; animate then raises the new area's height cap until the
 * layout is free again. The index of the open group, the step and the target height are shared
 * between those two.
 */
#include "OutlookBar.h"

#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

namespace {
// The opening counts as step 1 and the last step removes the cap, so the timer fires six times:
// about 108 ms at 18 ms a tick.
constexpr int kSteps = 7;
}

OutlookBar::OutlookBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fcOutlookBar1"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    timer_.setInterval(18);
    connect(&timer_, &QTimer::timeout, this, &OutlookBar::animate);
}

int OutlookBar::addGroup(const QString& caption, int spacing)
{
    const int index = int(groups_.size());
    auto* header = new QPushButton(caption, this);
    header->setObjectName(QStringLiteral("fcOutlookBar1Group%1").arg(index + 1));
    header->setProperty("outlookHeader", true);
    header->setFocusPolicy(Qt::NoFocus);
    header->setMinimumHeight(24);

    // Created without a parent because the scroll area takes ownership in setWidget.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fcOutlookBar1OutlookList%1").arg(index + 1));
    page->setProperty("outlookList", true);
    auto* list = new QVBoxLayout(page);
    list->setContentsMargins(4, 10, 4, 10);
    list->setSpacing(spacing);
    // The trailing stretch pushes the items to the top; addItem relies on it being the last entry
    // of the list.
    list->addStretch(1);

    auto* area = new QScrollArea(this);
    area->setObjectName(page->objectName() + QStringLiteral("Area"));
    area->setProperty("outlookList", true);
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVisible(false);

    layout_->addWidget(header);
    layout_->addWidget(area, 1);
    groups_.push_back({header, area, list, {}});
    // Captures the index, not a reference to the group: groups_ may move its elements when it
    // grows, while indexes stay valid because groups are only appended.
    connect(header, &QPushButton::clicked, this, [this, index] { setOpenGroup(index); });
    // The first group added opens at once, without animation.
    if (open_ < 0) {
        open_ = index;
        area->setVisible(true);
    }
    return index;
}

QToolButton* OutlookBar::addItem(int group, const QString& caption, const QPixmap& picture, const QString& objectName)
{
    // A bad index throws here, unlike in groupButton and items, which answer with null or an empty
    // list.
    Group& g = groups_.at(size_t(group));
    auto* item = new QToolButton(g.area->widget());
    item->setObjectName(objectName);
    item->setProperty("outlookItem", true);
    item->setText(caption);
    item->setIcon(QIcon(picture));
    item->setIconSize(QSize(32, 32));
    item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    item->setAutoRaise(true);
    item->setFocusPolicy(Qt::NoFocus);
    item->setCursor(Qt::PointingHandCursor);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.list->insertWidget(g.list->count() - 1, item, 0, Qt::AlignHCenter);
    g.items.push_back(item);
    return item;
}

QPushButton* OutlookBar::groupButton(int group) const
{
    return (group >= 0 && group < groupCount()) ? groups_[size_t(group)].header : nullptr;
}

std::vector<QToolButton*> OutlookBar::items(int group) const
{
    return (group >= 0 && group < groupCount()) ? groups_[size_t(group)].items : std::vector<QToolButton*>{};
}

void OutlookBar::setOpenGroup(int group)
{
    if (group < 0 || group >= groupCount() || group == open_)
        return;
    // A group still opening hands over the height it is growing to, not the height reached so far.
    const bool opening = timer_.isActive();
    timer_.stop();
    const int available = opening ? fullHeight_ : (open_ >= 0 ? groups_[size_t(open_)].area->height() : 0);
    if (open_ >= 0) {
        groups_[size_t(open_)].area->setMaximumHeight(QWIDGETSIZE_MAX);
        groups_[size_t(open_)].area->setVisible(false);
    }
    open_ = group;
    QScrollArea* area = groups_[size_t(group)].area;
    fullHeight_ = available;
    // A hidden bar or an unknown height gives nothing to animate towards, so the group opens at
    // full size straight away.
    if (!isVisible() || fullHeight_ <= 0) {
        area->setMaximumHeight(QWIDGETSIZE_MAX);
        area->setVisible(true);
        return;
    }
    step_ = 1;
    // With a full height of 300 the cap runs 42, 85, 128, 171, 214, 257 and is then lifted, so the
    // area can follow later resizing.
    area->setMaximumHeight(fullHeight_ / kSteps);
    area->setVisible(true);
    timer_.start();
}

void OutlookBar::animate()
{
    QScrollArea* area = groups_[size_t(open_)].area;
    if (++step_ >= kSteps) {
        timer_.stop();
        area->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    area->setMaximumHeight(fullHeight_ * step_ / kSteps);
}

} // namespace pelm
