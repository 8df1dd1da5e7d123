#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelm {

// The dress stock: shows, searches, adds, edits, deletes and exports the dresses; also the dress
// picker of the rental window, where a double click hands a dress and its price back.
class ThskszForm : public QDialog {
    Q_OBJECT
public:
    explicit ThskszForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;      // quick search by code or name
    QPushButton* BitBtn1;  // 添加婚纱
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn5;  // 导出
    QTableView* DBGrid1;

    int DressPickerMode = 0;   // 0 the stock, 1 the rental window's picker
    QString DressPickerState;  // the picker's "出租" or "出售"

    // The main menu's 婚纱库设置 (its right checked by the menu): the list as the stock.
    static void OpenFrom(QWidget* from);
    // Both openers after their rights check: the list opened in full, in that mode.
    void Open(int mode, const QString& state);
    // Reads the list again with the search that is set, on the dress of that code when it is listed.
    void ReopenList(const QString& code = {});

public slots:
    void Edit1Change();
    void DBGrid1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

ThskszForm* hskszForm();

} // namespace pelm
