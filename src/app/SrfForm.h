#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace pelm {

// The input method for text fields: a choice among the input methods the desktop reports,
// kept in the INI file and applied at the next start.
class TsrfForm : public QDialog {
    Q_OBJECT
public:
    explicit TsrfForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // The INI file the choice is written to: the one beside the program.
    QString IniFile;

    // Refills the list (done once, when the window is created); no entry is selected.
    void FillList(const QStringList& inputMethods);

    // The opener of the main window's command: shown modally as it is.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
};

TsrfForm* srfForm();

} // namespace pelm
