#pragma once

#include "Money.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

// The quantity of one goods line of a package, opened by the package-goods window with the line's
// unit cost and old quantity.
class TtxspslForm : public QDialog {
    Q_OBJECT
public:
    explicit TtxspslForm(QWidget* parent = nullptr);

    Money UnitCost;
    qint64 OldQuantity = 0;

    QLabel* Label4;        // the goods code
    QLabel* Label5;        // the goods name
    QLineEdit* Edit1;      // 数量
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

public slots:
    void Edit1Exit();
    void BitBtn1Click();
    void BitBtn2Click();
};

TtxspslForm* txspslForm();

} // namespace pelm
