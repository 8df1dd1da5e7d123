#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace pelm {

// The booking help ("预约帮助"): seven questions and answers for the counter, in one scrolling text.
class TyyhelpForm : public QDialog {
    Q_OBJECT
public:
    explicit TyyhelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    static QString HelpText();
};

TyyhelpForm* yyhelpForm();

} // namespace pelm
