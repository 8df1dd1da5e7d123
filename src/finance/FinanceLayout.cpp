#include "FinanceLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

QLineEdit* makeFigureEdit(QWidget* parent, const QString& objectName)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(QStringLiteral("0.00"));
    e->setMinimumWidth(110);
    return e;
}

QWidget* captioned(const QString& caption, QWidget* field, bool red)
{
    auto* box = new QWidget;
    auto* label = new QLabel(caption, box);
    if (red)
        label->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    label->setBuddy(field);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(field);
    return box;
}

QLabel* makeNote(QWidget* parent, const QStringList& lines)
{
    auto* l = new QLabel(lines.join(QLatin1Char('\n')), parent);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    l->setWordWrap(true);
    return l;
}

QTableView* makeGrid(QWidget* parent, const QString& objectName)
{
    auto* g = new QTableView(parent);
    g->setObjectName(objectName);
    return g;
}

QTabWidget* gridTab(QWidget* parent, const QString& objectName, const QString& caption, QTableView* grid)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(objectName);
    tabs->addTab(grid, caption);
    return tabs;
}

} // namespace pelm
