#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

// "后期未完成的商品查询": every package and extra goods line not finished of every selected order,
// the earliest agreed pickup first; each list can be exported as a CSV file of the rows it shows.
class TwwcjcxForm : public QDialog {
    Q_OBJECT
public:
    explicit TwwcjcxForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;       // 导出套系商品
    QPushButton* BitBtn2;       // 导出增加商品
    QTabWidget* PageControl1;   // 套系商品
    QTableView* DBGrid1;        // ADODS_wwctxsp
    QTabWidget* PageControl2;   // 增加商品
    QTableView* DBGrid2;        // ADODS_wwczjsp

    // The hub's 后期加工查询 and the post-production window's 未完成件 (no right of its own): both
    // lists set and opened, the grids laid out, then modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

TwwcjcxForm* wwcjcxForm();

} // namespace pelm
