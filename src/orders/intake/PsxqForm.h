#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

// The shooting requirements of an order ("拍摄需求"): prepared questions with their answers that
// "增加" appends to a free text, stored as one 拍摄需求 row per order.
class TpsxqForm : public QDialog {
    Q_OBJECT
public:
    explicit TpsxqForm(QWidget* parent = nullptr);

    QString CustomerNo;
    int AddMode = 0;  // 1: the order has no stored requirement yet (the save inserts), 0: it has one

    QComboBox* ComboBox1;   // 咨询问题
    QComboBox* ComboBox2;   // 客户需求
    QPushButton* BitBtn1;   // 增加
    QPlainTextEdit* Memo1;  // the requirement text
    QPushButton* BitBtn2;   // 保存
    QPushButton* BitBtn3;   // 取消

    // The questions with the first one's answers, and the order's stored text (AddMode 0) or an empty one (AddMode 1).
    void Prepare(const QString& customerNo);

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    void FillAnswers();
};

TpsxqForm* psxqForm();

} // namespace pelm
