#pragma once

#include <QDialog>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace pelm {

// "经营性费用与固定费用设置": the catalogue of expense items (费用项目) that fixed and operating
// expenses are entered against.
class TgdfyszForm : public QDialog {
    Q_OBJECT
public:
    explicit TgdfyszForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 固定费用与经营性费用项目名称
    QTableView* DBGrid1;   // ADODS_fyxm
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 保存
    QPushButton* BitBtn5;  // 关闭

    // true: "保存" adds a new item; false: it renames the item shown in Edit1 (the grid's current one).
    bool AddMode = false;

    // The opener's preparation: the list opened, the field empty, add mode.
    void Prepare();
    void Open();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void DBGrid1CellClick(const QModelIndex& index);
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void FormClose();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool loadCurrent();
    void reloadAt(qint64 key, int fallbackRow);
};

TgdfyszForm* gdfyszForm();

} // namespace pelm
