#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelm {

class CurrencyEdit;

// The package editor, opened by the package list for adding (AddMode 1) or modifying the row
// EditedRowId (AddMode 0); a package's name cannot be changed.
class TtxmcszsForm : public QDialog {
    Q_OBJECT
public:
    explicit TtxmcszsForm(QWidget* parent = nullptr);

    int AddMode = 0;
    qint64 EditedRowId = 0;

    QLineEdit* Edit1;             // 套系名称
    CurrencyEdit* CurrencyEdit1;  // 套系价格
    QLineEdit* Edit2;             // 赠送张数
    QPushButton* BitBtn1;         // 保存
    QPushButton* BitBtn2;         // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TtxmcszsForm* txmcszsForm();

} // namespace pelm
