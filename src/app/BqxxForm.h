#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace pelm {

// The about window: banner, who holds the rights, the terms of use and how to reach the maker.
class TbqxxForm : public QDialog {
    Q_OBJECT
public:
    explicit TbqxxForm(QWidget* parent = nullptr);

    QLabel* Image1;     // banner
    QLabel* Label1;     // rights holder
    QTextEdit* Memo1;   // terms of use
    QLabel* Label7;     // web site
    QLabel* Label9;     // business mailboxes
    QLabel* Label11;    // technical mailboxes

    // The opener of the main window's command: shown modally as it is.
    static void OpenFrom(QWidget* from);

public slots:
    // A link of the contact block: the web site opens in the browser, a mailbox in a new mail.
    void LinkClick(const QString& link);
};

TbqxxForm* bqxxForm();

} // namespace pelm
