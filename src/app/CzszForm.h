#pragma once

#include <QDialog>

class QModelIndex;
class QPushButton;
class QTableView;

namespace pelm {

class DataSetModel;

// The rights editor: operators on the left, the rights of the chosen one on the right.
// Ticks are kept in the rights query until another operator is chosen or the window closes.
class TczszForm : public QDialog {
    Q_OBJECT
public:
    explicit TczszForm(QWidget* parent = nullptr);

    QTableView* DBGrid1;   // operators
    QTableView* DBGrid2;   // rights of the operator current in the list
    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 删除

    // Opening from the main window's "操作权限": the rights check, the lists, then modally.
    static void OpenFrom(QWidget* from);

    // Opens the operator list and the rights of its first operator, before the window is shown.
    void Open();
    // Reloads the rights grid for the operator current in the list (pending ticks are dropped).
    void LoadOperatorRights();
    // Writes the pending ticks, then closes the rights and the list.
    void FormClose();

public slots:
    void DBGrid1CellClick(const QModelIndex& index);
    // Inverts the 操作权限 of the row (kept in the query until written).
    void ToggleRight(const QModelIndex& index);
    void BitBtn1Click();
    void BitBtn2Click();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ApplyPendingRights();
    int rightColumn() const;

    DataSetModel* operatorModel_ = nullptr;
    DataSetModel* rightsModel_ = nullptr;
};

TczszForm* czszForm();

} // namespace pelm
