#include "DialogLayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

void markDenseRow(const QList<QPushButton*>& buttons)
{
    for (QPushButton* b : buttons)
        b->setProperty("denseRow", true);
}

QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool password, int minimumWidth)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(minimumWidth);
    return e;
}

void layOutEntryDialog(QDialog* dialog, const QList<QPair<QString, QWidget*>>& rows, const QList<QPushButton*>& buttons)
{
    auto* grid = new QGridLayout(dialog);
    grid->setContentsMargins(30, 24, 30, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(row.first, dialog), r, 0);
        grid->addWidget(row.second, r, 1);
        ++r;
    }
    auto* line = new QHBoxLayout;
    line->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            line->addSpacing(16);
        line->addWidget(buttons[i]);
    }
    line->addStretch();
    grid->addLayout(line, r, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace pelm
