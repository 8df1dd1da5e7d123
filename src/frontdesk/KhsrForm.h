#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;
enum class CareDay;

// "客户生日": the brides whose birthday falls today, tomorrow, this month or next month, one page
// each. The window opens on four empty lists; each page's "查询" rebuilds its own list.
class TkhsrForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhsrForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;  // 今天 / 明天 / 本月 / 下个月过生日客户
    QTableView* DBGrid1;
    QTableView* DBGrid2;
    QTableView* DBGrid3;
    QTableView* DBGrid4;
    // Per page 查询, 打印, 导出Excel, 关闭: BitBtn1-4 (today), 5-8 (tomorrow), 9-12 (this month),
    // 13-16 (next month).
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8;
    QPushButton *BitBtn9, *BitBtn10, *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14, *BitBtn15, *BitBtn16;

    // The main window's and the hub's "客户生日": four empty lists, the first page, then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

    // The page's list (0 today .. 3 next month).
    static DataSet& List(int page);

public slots:
    void BitBtn1Click() { Query(0); }
    void BitBtn2Click() { Print(0); }
    void BitBtn3Click() { Export(0); }
    void BitBtn4Click() { reject(); }
    void BitBtn5Click() { Query(1); }
    void BitBtn6Click() { Print(1); }
    void BitBtn7Click() { Export(1); }
    void BitBtn8Click() { reject(); }
    void BitBtn9Click() { Query(2); }
    void BitBtn10Click() { Print(2); }
    void BitBtn11Click() { Export(2); }
    void BitBtn12Click() { reject(); }
    void BitBtn13Click() { Query(3); }
    void BitBtn14Click() { Print(3); }
    void BitBtn15Click() { Export(3); }
    void BitBtn16Click() { reject(); }
    // Closes the four lists (every way the window closes).
    void FormClose();

    void done(int r) override;

private:
    void Query(int page);
    void Print(int page);
    void Export(int page);
    QTableView* grid(int page) const;
};

TkhsrForm* khsrForm();

} // namespace pelm
