#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

class DateEdit;

// The production-step log ("客户流程及状态") of one photo order: who did each of the eight steps and
// on which day, each written once, with the order's flags for display and its progress note.
//
// Its one fill routine is OpenForOrder; the selection window's 客户状态 calls it directly, and any
// window that shows one loaded order opens it by key, openTarget(QStringLiteral("TkhlcztForm"), this),
// whose opener reads the order from the window it was opened from (see docs/reference/keys.md).
class TkhlcztForm : public QDialog {
    Q_OBJECT
public:
    explicit TkhlcztForm(QWidget* parent = nullptr);

    // The order every write of the dialog goes to; set just before the dialog is shown.
    QString CustomerNo;

    std::array<QComboBox*, 8> ComboBoxes;     // ComboBox1 .. ComboBox8: the step's employee
    std::array<DateEdit*, 8> DateEdits;       // DateEdit1 .. DateEdit8: the step's day
    std::array<QPushButton*, 8> SaveButtons;  // BitBtn1 .. BitBtn8: 保存
    QCheckBox* CheckBox1;  // 预约
    QCheckBox* CheckBox2;  // 拍照
    QCheckBox* CheckBox3;  // 选片
    QCheckBox* CheckBox4;  // 取件
    QPlainTextEdit* Memo1; // 流程备注
    QPushButton* BitBtn9;  // 保存备注
    QPushButton* BitBtn10; // 关闭

    // The fill routine of every opener. `from` is the window showing the order, its card field named
    // Edit1; `customerNo` its customer-number field as shown. No order loaded ('' number): "请首先输入
    // 会员卡号！" and the focus in `from`'s card field. An order missing from the file: its message, and
    // the dialog stays closed. Otherwise every combo refilled with the staff, the steps of the order's
    // step row (written ones selected, dated and locked), its flags and note, and the dialog modally.
    static void OpenForOrder(QWidget* from, const QString& customerNo);

public slots:
    // Step n (1 to 8) saved: StepSave(n - 1).
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();

private:
    void StepSave(int step);
};

TkhlcztForm* khlcztForm();

} // namespace pelm
