#pragma once

#include <QDialog>

class QToolButton;
class QTableView;

namespace pelm {

// 供货商信息: the supplier list, reached from the stock-in window; a double-click picks a supplier
// into the stock-in's supplier field.
class TghsszForm : public QDialog {
    Q_OBJECT
public:
    explicit TghsszForm(QWidget* parent = nullptr);

    QToolButton* ToolButton1;  // 增加
    QToolButton* ToolButton2;  // 修改
    QToolButton* ToolButton3;  // 删除
    QToolButton* ToolButton4;  // 查找
    QToolButton* ToolButton5;  // 全部
    QToolButton* ToolButton6;  // 打印
    QToolButton* ToolButton7;  // 退出
    QTableView* DBGrid1;

    // From the stock-in's supplier button (no right of its own): the list, then modally.
    static void OpenFrom(QWidget* from);
    void Open();

public slots:
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void DBGrid1DblClick();
    void FormClose();

    void done(int r) override;
};

TghsszForm* ghsszForm();

} // namespace pelm
