#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

// "客户状态" at pickup: the order's four flow flags (shown only) and its flow note, which can be saved.
class TqjkhztForm : public QDialog {
    Q_OBJECT
public:
    explicit TqjkhztForm(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;    // 预约
    QCheckBox* CheckBox2;    // 拍照
    QCheckBox* CheckBox3;    // 选片
    QCheckBox* CheckBox4;    // 取件
    QPlainTextEdit* Memo1;   // 流程备注
    QPushButton* BitBtn1;    // 保存备注
    QPushButton* BitBtn2;    // 关闭

    // The order whose note 保存备注 saves ('' when the dialog is created).
    QString CustomerNo;

    // The pickup window's preparation: the loaded order's flags and note, read by its 客户编号
    // (after the order is closed too).
    void Prepare(const QString& customerNo);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TqjkhztForm* qjkhztForm();

} // namespace pelm
