#pragma once

#include <QDialog>

class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace pelm {

// "经营（固定）费用支出": the expense items; a double-click on one opens the entry dialog for it.
class TgdfylrForm : public QDialog {
    Q_OBJECT
public:
    explicit TgdfylrForm(QWidget* parent = nullptr);

    QTableView* DBGrid1;     // ADODS_fyxm
    QPlainTextEdit* Memo1;   // 使用注意 (never saved)
    QPushButton* BitBtn1;    // 关闭

    void Prepare();
    void Open();

public slots:
    void DBGrid1DblClick();
    void BitBtn1Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TgdfylrForm* gdfylrForm();

} // namespace pelm
