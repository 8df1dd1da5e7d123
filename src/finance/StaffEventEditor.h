#pragma once

#include "Record.h"
#include "StaffEvents.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// The editor both twins are made of: the reward dialog TygjlForm and the penalty dialog TygcfForm
// differ only in their kind, captions and hint lines.
class StaffEventEditor : public QDialog {
    Q_OBJECT
public:
    QComboBox* ComboBox1;         // 员工姓名 (picked from the list only)
    QLineEdit* Edit1;             // 奖励原因 / 处罚原因
    CurrencyEdit* CurrencyEdit1;  // 奖励金额 / 处罚金额
    QLineEdit* Edit2;             // 经理签字
    DateEdit* DateEdit1;          // 奖励日期 / 处罚日期
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 退出

    // true: 保存 inserts a row; false: it changes the row EditedRecordNo.
    bool AddMode = false;
    qint64 EditedRecordNo = 0;

    StaffEventKind kind() const { return kind_; }

    // "增加登记": the staff list with nothing chosen, empty texts, today, amount 0, add mode.
    void PrepareAdd();
    // "修改": the row's values, its name chosen when it is still in the staff list (else nothing).
    void PrepareEdit(const Record& row);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    StaffEventEditor(StaffEventKind kind, const QString& objectName, const QStringList& hint, QWidget* parent);

private:
    void reopenList(qint64 recordNo);

    StaffEventKind kind_;
};

} // namespace pelm
