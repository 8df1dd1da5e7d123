#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace pelm {

// 数据压缩: the database file compacted while the wait window shows.
class TsjysForm : public QDialog {
    Q_OBJECT
public:
    explicit TsjysForm(QWidget* parent = nullptr);

    QTextEdit* Memo1;      // the notice
    QPushButton* BitBtn1;  // 开始压缩

    // The maintenance menu's opener: the right 数据压缩, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
};

TsjysForm* sjysForm();

// The compaction with the wait window ("压缩数据"): false after a failure, which it has shown; the
// connection is left closed either way.
bool CompactWithWaitWindow(QWidget* parent);

} // namespace pelm
