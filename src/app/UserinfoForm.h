#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace pelm {

// The studio record: name, address, phone, postal code and e-mail. No buttons: every close
// (close box or Escape) saves what the fields hold, trimmed, and the main window's caption and
// status bar take the new name.
class TuserinfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TuserinfoForm(QWidget* parent = nullptr);

    QLabel* Label1;  // 本软件影楼信息
    QLineEdit* Edit1;  // 影楼名称
    QLineEdit* Edit2;  // 联系地址
    QLineEdit* Edit3;  // 联系电话
    QLineEdit* Edit4;  // 邮政编码
    QLineEdit* Edit5;  // Email

    // Before each showing: the fields from the studio record.
    void Prepare();
    // The opener of the main window's command: prepared, shown modally.
    static void OpenFrom(QWidget* from);
    // Saves the fields; the caption and the status bar follow.
    void FormClose();

    void done(int r) override;
};

TuserinfoForm* userinfoForm();

} // namespace pelm
