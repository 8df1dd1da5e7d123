#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelm {

class DateEdit;
struct WalkinEntry;

// "值柜": the clerk on duty registers each couple that walks in, with the studios they compared,
// the talk, the chance of signing and whether to follow them up. The window stays open for the
// next visitor after each save.
class TzgForm : public QDialog {
    Q_OBJECT
public:
    explicit TzgForm(QWidget* parent = nullptr);

    QLabel* Panel1;           // "欢迎光临" + the studio
    QLabel* Panel2;           // "今天有n个客人光临本店"
    QLineEdit* Edit1;         // 男士姓名
    QLineEdit* Edit2;         // 女士姓名
    QLineEdit* Edit3;         // 联系电话
    DateEdit* DateEdit1;      // 婚期
    QLineEdit* Edit4;         // 工作单位
    QLineEdit* Edit5;         // 住址
    QList<QCheckBox*> CheckBoxes;  // CheckBox1 .. CheckBox12, the compared studios
    QPlainTextEdit* Memo1;    // 比较过几家影楼
    QPlainTextEdit* Memo2;    // 交谈内容
    QComboBox* ComboBox1;     // 签单成功率 (typed text allowed)
    QCheckBox* CheckBox13;    // 是否需要与该客户继续联系以促其签单
    QComboBox* ComboBox2;     // 值柜门市
    QPushButton* BitBtn1;     // 保存
    QPushButton* BitBtn2;     // 关闭

    // The main window's "值柜": the staff list, the box captions, an empty entry and today's count,
    // then modally.
    static void OpenFrom(QWidget* from);
    void Prepare();

    // What the entry holds, as shown.
    WalkinEntry Entry() const;

public slots:
    // Every one of the twelve compared-studio boxes runs it: the memo is written anew from the ticks.
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void ClearEntry();
    void ShowCount();

    QStringList captions_;  // of the boxes that have a row
};

TzgForm* zgForm();

} // namespace pelm
