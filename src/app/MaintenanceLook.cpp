/*
 * Builds the widgets the maintenance dialogs share and arranges them. The make functions return
 * widgets owned by the given parent, and the layOut functions take them finished, install the
 * dialog's layout and fix its size. That size is computed once from the contents, so captions,
 * fonts and widgets have to be in place before the layout call.
 */
#include "MaintenanceLook.h"

#include "DialogLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pelm {

QLabel* makeHeading(QWidget* parent, const QString& text)
{
    auto* l = named(new QLabel(text, parent), QStringLiteral("Label1"));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: red; font-size: 22pt; font-weight: bold;"));
    return l;
}

QTextEdit* makeNotice(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* t = new QTextEdit(parent);
    t->setObjectName(objectName);
    t->setReadOnly(true);
    t->setPlainText(text);
    t->setStyleSheet(QStringLiteral("color: red; font-size: 11pt;"));
    t->setFixedSize(360, 120);
    // Keeps the notice out of the tab order, so the keyboard focus goes to the controls that can
    // be used.
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

QPushButton* makeBigButton(QWidget* parent, const QString& objectName, const QString& caption, const QString& colour)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it and start the action.
    b->setAutoDefault(false);
    b->setMinimumSize(200, 48);
    b->setStyleSheet(QStringLiteral("color: %1; font-size: 16pt; font-weight: bold;").arg(colour));
    return b;
}

void layOutPathDialog(QDialog* dialog, QLabel* heading, const QString& label, QLineEdit* edit,
                      const QList<QPushButton*>& buttons)
{
    auto* line = new QHBoxLayout;
    auto* caption = named(new QLabel(label, dialog), QStringLiteral("Label2"));
    // A mnemonic in the label moves the focus to the edit.
    caption->setBuddy(edit);
    line->addWidget(caption);
    line->addWidget(edit, 1);
    auto* row = new QHBoxLayout;
    // The stretches at both ends share the spare width and so centre the buttons.
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch();
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(heading);
    layout->addSpacing(8);
    layout->addLayout(line);
    layout->addSpacing(8);
    layout->addLayout(row);
    // Comes last because sizeHint() counts what the layout holds by now; a longer text set later
    // would not enlarge the dialog.
    dialog->setFixedSize(dialog->sizeHint());
}

void layOutNoticeDialog(QDialog* dialog, QTextEdit* notice, QPushButton* button)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(notice, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    dialog->setFixedSize(dialog->sizeHint());
}

} // namespace pelm
