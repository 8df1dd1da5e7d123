#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The staff editor, opened by the staff list for adding (AddMode 1) or modifying the row
// EditedRowId (AddMode 0); an employee's name cannot be changed. The photo is kept as the path
// of a picture file (PhotoPath); the file is not copied.
class TygszsForm : public QDialog {
    Q_OBJECT
public:
    explicit TygszsForm(QWidget* parent = nullptr);

    int AddMode = 0;
    qint64 EditedRowId = 0;
    QString PhotoPath;

    QLineEdit* Edit1;             // 员工姓名
    DateEdit* DateEdit1;          // 出生日期
    QLineEdit* Edit2;             // 身份证号
    QLineEdit* Edit3;             // 联系电话
    QLineEdit* Edit4;             // 通讯地址
    DateEdit* DateEdit2;          // 合同日期
    QComboBox* ComboBox1;         // 岗位级别
    QComboBox* ComboBox2;         // 所在部门
    CurrencyEdit* CurrencyEdit1;  // 岗位工资
    CurrencyEdit* CurrencyEdit2;  // 基本工资
    CurrencyEdit* CurrencyEdit3;  // 医疗保险
    CurrencyEdit* CurrencyEdit4;  // 养老保险
    CurrencyEdit* CurrencyEdit5;  // 工龄工资
    QPlainTextEdit* Memo1;        // 备注
    QLabel* Image1;               // 照片
    QMenu* PopupMenu1;
    QAction* N1;                  // 选择照片
    QAction* N2;                  // 放大照片
    QAction* N3;                  // 清除照片
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 取消

    // Refills the position and department lists, in table order, none selected.
    void FillLists();
    // Empties every field and the photo.
    void Clear();
    // Shows the file at PhotoPath in the picture box, or an empty box when there is none.
    void ShowPhoto();

public slots:
    void N1Click();
    void N2Click();
    void N3Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

TygszsForm* ygszsForm();

} // namespace pelm
