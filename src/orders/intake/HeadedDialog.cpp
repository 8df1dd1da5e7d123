/*
 * Builds the whole layout of a small dialog from the texts, fields and buttons its caller passes
 * in. The caller creates the fields and buttons and keeps its own pointers to them, while the head
 * and the captions are made here.
 */
#include "HeadedDialog.h"

#include "DialogLayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

void layOutHeadedDialog(QDialog* dialog, const QStringList& headLines, const QList<QPair<QString, QWidget*>>& rows,
                        const QList<QPushButton*>& buttons)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    // Without head lines no label is created, so HeadLabel cannot be counted on to exist.
    if (!headLines.isEmpty()) {
        auto* head = named(new QLabel(headLines.join(QLatin1Char('\n')), dialog), QStringLiteral("HeadLabel"));
        head->setStyleSheet(QStringLiteral("color: blue;"));
        layout->addWidget(head);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(row.first, dialog), r, 0, Qt::AlignRight);
        grid->addWidget(row.second, r, 1);
        ++r;
    }
    layout->addLayout(grid);
    auto* line = new QHBoxLayout;
    // This stretch and its twin after the loop share the spare width equally, which centres the
    // buttons.
    line->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            line->addSpacing(16);
        buttons[i]->setMinimumWidth(80);
        line->addWidget(buttons[i]);
    }
    line->addStretch();
    layout->addLayout(line);
    // Ties the dialog to its layout's size hint, so it cannot be resized by hand but follows
    // changes in its content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace pelm
