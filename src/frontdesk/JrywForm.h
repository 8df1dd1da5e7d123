#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace pelm {

// "今拍、今选、今取": the open photo orders whose shoot, selection or pickup is due today or tomorrow,
// one list at a time; a double click opens the row's card in the shoot, selection or pickup window.
class TjrywForm : public QDialog {
    Q_OBJECT
public:
    explicit TjrywForm(QWidget* parent = nullptr);

    // The list on show, 1 to 6 (see TodayLists.h); 0 until an opener or a list button has run.
    int TodayListMode = 0;

    QLabel* Label2;        // the title of the list on show
    QPushButton* BitBtn1;  // 今天: 拍照客户
    QPushButton* BitBtn2;  //       选片客户
    QPushButton* BitBtn3;  //       取件客户
    QPushButton* BitBtn4;  // 明天: 拍照客户
    QPushButton* BitBtn5;  //       选片客户
    QPushButton* BitBtn6;  //       取件客户
    QPushButton* BitBtn7;  // 门市工作日历: 进入
    QTableView* DBGrid1;

    // The main window's 今日业务 and the hub's three 查看 (their table checks the right): the list of
    // `mode` (1 to 3) read for today, then the window modally.
    static void OpenFrom(QWidget* from, int mode);

    // Reads the list of a mode (1 to 6) for the day as it is now and shows it.
    void ShowList(int mode);

public slots:
    void BitBtn1Click() { ShowList(1); }
    void BitBtn2Click() { ShowList(2); }
    void BitBtn3Click() { ShowList(3); }
    void BitBtn4Click() { ShowList(4); }
    void BitBtn5Click() { ShowList(5); }
    void BitBtn6Click() { ShowList(6); }
    // The shop calendar, as its own opener prepares it.
    void BitBtn7Click();
    // Opens the current row's card in the window of the list's step, once the step's right is held.
    void DBGrid1DblClick();
    // Closes the six lists (every way the window closes).
    void FormClose();

    void done(int r) override;
};

TjrywForm* jrywForm();

} // namespace pelm
