#pragma once

#include <QDialog>

class QPlainTextEdit;
class QTabWidget;

namespace pelm {

// The getting-started guide: six pages of fixed text. What is typed into a page stays only
// until the program ends.
class ThowtobeginForm : public QDialog {
    Q_OBJECT
public:
    explicit ThowtobeginForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QPlainTextEdit* Memo[6];

    // Before each showing: back to the first page.
    void Prepare();
    // The opener of the main window's command: prepared, shown modally.
    static void OpenFrom(QWidget* from);
};

ThowtobeginForm* howtobeginForm();

} // namespace pelm
