#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelm {

class DataSet;
struct ChoiceList;

// What the customer-origin and cancellation-reason windows share: a one-column list edited in the
// window itself. "添加" starts a new entry, a click on the list or "修改" changes the clicked one,
// "保存" stores the field and confirms.
class ChoiceListForm : public QDialog {
    Q_OBJECT
public:
    QTableView* DBGrid1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 保存

    // 1: "保存" appends; 0: "保存" changes the entry EditedRowId.
    int AddMode = 0;
    qint64 EditedRowId = 0;

    // The list opened, the field empty, add mode.
    void Reset();

public slots:
    void DBGrid1CellClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormClose();

    void done(int r) override;

protected:
    ChoiceListForm(const QString& caption, const QString& label, DataSet* list, const ChoiceList& table,
                   QWidget* parent);

private:
    // Copies the current entry into the field and switches to changing it; false on an empty list.
    bool takeCurrent();

    DataSet* list_;
    const ChoiceList& table_;
};

} // namespace pelm
