#pragma once

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace pelm {

// 贵宾资料管理: the member records, with ID number, phone and photo editable. The fields always show
// the grid's current row (clicked or reached with the keys); the photo is kept as a file path.
class TgbzlglForm : public QDialog {
    Q_OBJECT
public:
    explicit TgbzlglForm(QWidget* parent = nullptr);

    // From the menu item "贵宾资料管理" once the navigation has checked its right.
    static void OpenFrom(QWidget* from);

    QString PhotoPath;  // the picture path of the member shown ('' for none)

    QTableView* DBGrid1;  // ADODS_gbjbxx
    QLineEdit* Edit1;     // 会员卡号 (read-only)
    QLineEdit* Edit2;     // 身份证号
    QLineEdit* Edit3;     // 男宾姓名 (read-only)
    QLineEdit* Edit4;     // 女宾姓名 (read-only)
    QLineEdit* Edit5;     // 联系电话
    QGroupBox* Panel1;    // "（贵宾照片）"
    QLabel* Image1;
    QMenu* PopupMenu1;
    QAction* N1;          // 选择照片
    QAction* N2;          // 放大照片
    QAction* N3;          // 清除照片
    QPushButton* BitBtn1; // 保存
    QPushButton* BitBtn3; // 删除
    QPushButton* BitBtn2; // 关闭

    // Empties the fields and the photo, opens the list and shows its first member.
    void Reset();
    // The fields and photo of the list's current row; empty when the list is closed or empty.
    void ShowMember();

public slots:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void DBGrid1CellClick();
    void Image1DblClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void FormClose();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int r) override;

private:
    void clearFields();
    void showPhoto();
};

TgbzlglForm* gbzlglForm();

// The picture formats this platform loads, for the file chooser.
QString MemberPictureFilter();

} // namespace pelm
