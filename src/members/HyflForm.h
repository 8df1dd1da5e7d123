#pragma once

#include "Rebate.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DataSet;

// 会员返利: a member's remaining points spent on service and physical goods. Lines go into the
// basket (临时会员返利) through the goods-entry dialog and come out by the basket's menu; the
// voucher prints the basket; the save logs, sells and takes out of stock every line and stores the
// member's points (SaveRebate), then the window closes. After a failed save it stays open with its
// basket.
class ThyflForm : public QDialog {
    Q_OBJECT
public:
    explicit ThyflForm(QWidget* parent = nullptr);

    // The rebate for this member (the current row of the points window): fields filled, the
    // basket emptied, the goods lists and categories opened, the first page shown, modally.
    static void OpenFor(const RebateMember& member, QWidget* from);
    void Prepare(const RebateMember& member);

    qint64 MemberId = 0;  // 贵宾信息.编号 of the member prepared

    QLineEdit* Edit1;  // 会员卡号
    QLineEdit* Edit2;  // 女宾姓名
    QLineEdit* Edit3;  // 男宾姓名
    QLineEdit* Edit4;  // 身份证号
    QLineEdit* Edit5;  // 联系电话
    QLineEdit* Edit6;  // 积分返利, the basket included
    QLineEdit* Edit7;  // 会员积分
    QLineEdit* Edit8;  // 剩余积分, after the basket
    QTableView* DBGrid1;  // the basket, ADODS_tmphyfl
    QMenu* PopupMenu1;
    QAction* N1;          // 删除返利商品
    QPushButton* BitBtn1; // 保存
    QPushButton* BitBtn2; // 打印
    QPushButton* BitBtn3; // 关闭
    QTabWidget* PageControl1;
    QComboBox* ComboBox1;  // service-goods categories
    QTableView* DBGrid2;   // ADODS_xnsp
    QComboBox* ComboBox2;  // physical-goods categories
    QTableView* DBGrid3;   // ADODS_swsp

    // The two running figures as the fields show them.
    RebatePoints Points() const;

public slots:
    void ComboBox1Change();
    void ComboBox2Change();
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void N1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void FormClose();

protected:
    void done(int r) override;

private:
    void showPoints(const RebatePoints& p);
    void addLineFrom(DataSet& goods);
};

ThyflForm* hyflForm();

} // namespace pelm
