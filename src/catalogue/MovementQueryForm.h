#pragma once

#include "Printout.h"

#include <QDialog>
#include <QList>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class DataSet;
class DateEdit;
class Record;
struct MovementQuery;

// What the stock-in and the sales query share: a period, a search by goods name and one other
// column, the list ("查询"), its printout ("打印") and the summary per goods name ("汇总").
class MovementQueryForm : public QDialog {
    Q_OBJECT
public:
    QToolButton* ToolButton1;  // 打印
    QToolButton* ToolButton2;  // 退出
    DateEdit* DateEdit1;       // first day
    DateEdit* DateEdit2;       // last day
    QLineEdit* Edit1;          // 商品名称
    QLineEdit* Edit2;          // 供货商 / 客户姓名
    QPushButton* BitBtn1;      // 查询
    QPushButton* BitBtn2;      // 汇总
    QTableView* DBGrid1;

    // An empty list, the period from the first of this month to today, both searches empty.
    void Reset();

public slots:
    void ToolButton1Click();
    void ToolButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    void done(int r) override;

protected:
    MovementQueryForm(const MovementQuery& query, DataSet* list, DataSet* summary, const QList<int>& widths,
                      QWidget* parent);
    // The list printout of the rows shown, headed by the period line.
    virtual Printout listPrintout(const std::vector<Record>& rows, const QString& periodLine) const = 0;

private:
    void openList(const QDate& from, const QDate& to);

    const MovementQuery& query_;
    DataSet* list_;
    DataSet* summary_;
};

} // namespace pelm
