#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

// 供货商设置: adds a supplier or changes one; the supplier list sets the mode before showing it.
class TghsszsForm : public QDialog {
    Q_OBJECT
public:
    explicit TghsszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;       // 供货商名称, read-only when changing
    QLineEdit* Edit2;       // 联系人
    QLineEdit* Edit3;       // 联系电话
    QLineEdit* Edit4;       // 联系地址
    QPlainTextEdit* Memo1;  // 备注
    QPushButton* BitBtn1;   // 保存
    QPushButton* BitBtn2;   // 取消

    int AddMode = 0;         // 1 adds, 0 changes the row EditedRowId
    qint64 EditedRowId = 0;

    // Empty fields for a new supplier.
    void PrepareAdd();
    // The supplier's fields, its name fixed.
    void PrepareEdit(qint64 id, const QString& name, const QString& contact, const QString& phone,
                     const QString& address, const QString& remark);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TghsszsForm* ghsszsForm();

} // namespace pelm
