#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace pelm {

// The shoot window's help ("拍照帮助"): a fixed page of questions and answers, shown modally.
class TpzhelpForm : public QDialog {
    Q_OBJECT
public:
    explicit TpzhelpForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    static QString HelpText();
};

TpzhelpForm* pzhelpForm();

} // namespace pelm
