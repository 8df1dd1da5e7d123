#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace pelm {

// The bar of command groups at the left of the main window: a shaded header button per group,
// one group open at a time, its items a column of pictures with their captions under them.
// A single click on an item runs it; a click on a closed group's header opens that group.
class OutlookBar : public QWidget {
    Q_OBJECT
public:
    explicit OutlookBar(QWidget* parent = nullptr);

    // Adds a group at the bottom; its items are `spacing` pixels apart. Returns its index.
    int addGroup(const QString& caption, int spacing);
    // Adds an item at the end of the group; the caller connects its click.
    QToolButton* addItem(int group, const QString& caption, const QPixmap& picture, const QString& objectName);

    int groupCount() const { return int(groups_.size()); }
    int openGroup() const { return open_; }
    QPushButton* groupButton(int group) const;
    // The items of a group, in order.
    std::vector<QToolButton*> items(int group) const;

public slots:
    // Opens the group (the one open so far closes); the opening is animated in seven steps.
    void setOpenGroup(int group);

private:
    struct Group {
        QPushButton* header;
        QScrollArea* area;
        QVBoxLayout* list;
        std::vector<QToolButton*> items;
    };
    void animate();

    std::vector<Group> groups_;
    QVBoxLayout* layout_;
    int open_ = -1;
    int step_ = 0;
    int fullHeight_ = 0;
    QTimer timer_;
};

} // namespace pelm
