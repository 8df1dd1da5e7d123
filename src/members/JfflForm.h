#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelm {

// 贵宾积分与返利: every member with his consumption and points, searched by card or names, with
// the member's photo; from here the rebate window and the redeemed-goods statistics open.
class TjfflForm : public QDialog {
    Q_OBJECT
public:
    explicit TjfflForm(QWidget* parent = nullptr);

    // From the menu item "贵宾积分与返利" once the navigation has checked its right.
    static void OpenFrom(QWidget* from);

    QString PhotoPath;  // the picture path of the member shown ('' when no picture is shown)

    QLineEdit* Edit1;     // 查询会员
    QPushButton* BitBtn1; // 查询
    QPushButton* BitBtn2; // 列出全部
    QPushButton* BitBtn4; // 会员返利
    QPushButton* BitBtn5; // 返利统计
    QPushButton* BitBtn3; // 关闭
    QTableView* DBGrid1;  // ADODS_gbxx
    QLabel* Image2;

    void Reset();
    // The photo of the list's current member (nothing when the path is empty or the file is missing).
    void ShowPhoto();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void DBGrid1CellClick();
    void Image2DblClick();
    void FormClose();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int r) override;
};

TjfflForm* jfflForm();

} // namespace pelm
