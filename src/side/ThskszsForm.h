#pragma once

#include "DressStock.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// The dress editor: one dress of the stock with its picture, added or edited from the dress list.
class ThskszsForm : public QDialog {
    Q_OBJECT
public:
    explicit ThskszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 婚纱编号
    QLineEdit* Edit2;  // 婚纱名称
    QLineEdit* Edit3;  // 颜色
    QLineEdit* Edit4;  // 单位
    CurrencyEdit* CurrencyEdit1;  // 进价
    CurrencyEdit* CurrencyEdit2;  // 租价
    CurrencyEdit* CurrencyEdit3;  // 售价
    QLineEdit* Edit5;  // 腰围胸围
    QLineEdit* Edit6;  // 备注
    QGroupBox* Panel1;  // （婚纱照片）
    QLabel* Image1;
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭
    QMenu* PopupMenu1;
    QAction* N1;  // 选择照片
    QAction* N2;  // 放大照片
    QAction* N3;  // 清除照片

    bool AddMode = false;
    qint64 EditedDressId = 0;
    QString PhotoPath;

    // The list's 添加婚纱: every field empty, a new code to be typed.
    void PrepareAdd();
    // The list's 修改: the dress's fields and picture; its code cannot be changed.
    void PrepareEdit(const Record& dress);
    // The dress as the fields hold it.
    DressEntry entry() const;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void N1Click();
    void N2Click();
    void N3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(const QString& path);
};

ThskszsForm* hskszsForm();

} // namespace pelm
