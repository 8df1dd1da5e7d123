#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QDialog;
class QPushButton;
class QWidget;

namespace pelm {

// The shoot's small payment dialogs: their head texts in blue, a label beside each field, then the
// buttons centred below; the dialog keeps its size.
void layOutHeadedDialog(QDialog* dialog, const QStringList& headLines, const QList<QPair<QString, QWidget*>>& rows,
                        const QList<QPushButton*>& buttons);

} // namespace pelm
