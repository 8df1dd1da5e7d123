#pragma once

#include <QList>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace pelm {

// The look the maintenance dialogs share: a large red heading, a read-only red notice, a large
// coloured action button.
QLabel* makeHeading(QWidget* parent, const QString& text);
QTextEdit* makeNotice(QWidget* parent, const QString& objectName, const QString& text);
QPushButton* makeBigButton(QWidget* parent, const QString& objectName, const QString& caption, const QString& colour);

// Heading, then the label and the path edit on one line, then the buttons.
void layOutPathDialog(QDialog* dialog, QLabel* heading, const QString& label, QLineEdit* edit,
                      const QList<QPushButton*>& buttons);
// The notice above the one action button.
void layOutNoticeDialog(QDialog* dialog, QTextEdit* notice, QPushButton* button);

} // namespace pelm
