#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace pelm {

// The selection window's help ("选片帮助"): eight questions of the counter with their answers.
class TxphelpForm : public QDialog {
    Q_OBJECT
public:
    explicit TxphelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    static QString HelpText();
};

TxphelpForm* xphelpForm();

} // namespace pelm
