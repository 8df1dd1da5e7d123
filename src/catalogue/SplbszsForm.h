#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pelm {

// The goods-category editor, opened by the category list for adding (AddMode 1) or modifying
// the row EditedRowId (AddMode 0).
class TsplbszsForm : public QDialog {
    Q_OBJECT
public:
    explicit TsplbszsForm(QWidget* parent = nullptr);

    int AddMode = 0;
    qint64 EditedRowId = 0;

    QLineEdit* Edit1;      // 商品类别名称
    QCheckBox* CheckBox1;  // 实物商品
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TsplbszsForm* splbszsForm();

} // namespace pelm
