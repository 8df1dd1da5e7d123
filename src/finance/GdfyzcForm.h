#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;
class DateEdit;

// "录入项目支出": one fixed or operating expense, against the item double-clicked in the item list
// or, with "自定义项目" ticked, a name typed here.
class TgdfyzcForm : public QDialog {
    Q_OBJECT
public:
    explicit TgdfyzcForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;             // 项目
    CurrencyEdit* CurrencyEdit1;  // 金额
    DateEdit* DateEdit1;          // 日期
    QCheckBox* CheckBox1;         // 自定义项目
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 关闭

    // The item double-clicked; shown again whenever "自定义项目" is unticked.
    QString PresetItemName;

    // The item list's preparation: the item shown read-only, amount 0, date today, box unticked.
    void Prepare(const QString& itemName);

public slots:
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void showPresetItem();
};

TgdfyzcForm* gdfyzcForm();

} // namespace pelm
