#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace pelm {

class DateEdit;

// "制作完成情况": marks one goods line of the post-production window finished (with the day and the
// employee responsible) or not finished, in its work table; nothing reaches the file before 保存.
class TzcwcqkForm : public QDialog {
    Q_OBJECT
public:
    explicit TzcwcqkForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 完成情况: "未完成", "已完成"
    DateEdit* DateEdit1;   // 完成日期
    QComboBox* ComboBox2;  // 负责人: the staff names
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // The row 确定 writes: 1 the current row of 临时后期套系商品, 2 that of 临时后期增加商品; with 0
    // (until the first use) 确定 writes nothing.
    int CompletionTarget = 0;

    // The opener's preparation for a row: the staff list refilled, the row's marks shown (an
    // employee no longer on the staff list selects nothing), the target set. No change handler runs.
    void Prepare(int target, bool finished, const QDate& finishedOn, const QString& staff);

public slots:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
};

TzcwcqkForm* zcwcqkForm();

} // namespace pelm
