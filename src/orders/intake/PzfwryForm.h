#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace pelm {

class DateEdit;
struct ShootStaffEntry;

// The shoot staff ("拍照服务人员"): after the shoot the counter records the photo count, the shoot,
// selection and pickup dates and the six people who served the couple. "保存" writes or edits one staff
// row of the order, marks the order shot and stamps the pickup date on its goods lines (one transaction),
// then shows the saved dates and count on the shoot window and closes. An order may have several staff
// rows: "增加" on the list page makes the next save a further row; going back to the entry page from the
// list loads the list's current row to edit it.
class TpzfwryForm : public QDialog {
    Q_OBJECT
public:
    explicit TpzfwryForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // 录入服务人员
    QWidget* TabSheet2;  // 增加服务人员
    QLineEdit* Edit1;    // 拍照张数
    DateEdit* DateEdit1; // 拍照时间
    DateEdit* DateEdit2; // 选片时间
    DateEdit* DateEdit3; // 取件时间
    QComboBox* ComboBox1;  // 摄影师
    QComboBox* ComboBox2;  // 摄影助理
    QComboBox* ComboBox3;  // 化妆师
    QComboBox* ComboBox4;  // 化妆助理
    QComboBox* ComboBox5;  // 数码美工
    QComboBox* ComboBox6;  // 美工助理
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭
    QTableView* DBGrid1;   // the order's staff rows (ADOQ_pzfwry)
    QPushButton* BitBtn3;  // 增加
    QPushButton* BitBtn4;  // 关闭

    QString MemberCardNo;  // the shoot window's card field as typed
    QString CustomerNo;
    int AddMode = 0;       // 1: the save inserts a staff row; 0: it edits the list's current row

    // The shoot window's preparation: the lists refilled, the count and dates as the shoot window shows
    // them, the agreed pickup date from the order, the order's staff rows listed and the first one chosen.
    void Prepare(const QString& card, const QString& customerNo, const QString& count, const QString& shootDate,
                 const QString& selectionDate);
    ShootStaffEntry Entry() const;

public slots:
    void PageControl1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    void CloseClick();

    void done(int r) override;

private:
    void ShowStaffRow();  // the list's current row into the six lists; AddMode 0
    void ShowPage(QWidget* page);  // as the program switches pages: no page-change handling
};

TpzfwryForm* pzfwryForm();

} // namespace pelm
