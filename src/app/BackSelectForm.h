#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelm {

// Where the preview of a picture goes inside the 515 x 340 preview area, for a main window of
// width W and height H + 50: a picture larger than the main window in either direction fills the
// area's width or height keeping its proportions; one that fits is drawn at the main window's scale,
// where it would stand on the main window. All divisions are integer divisions.
QRect BackgroundPreviewRect(const QSize& picture, const QSize& mainWindow);

// The background picture: pick a file, see it in the preview, apply it to the main window and
// keep its path in the studio record.
class TBackSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TBackSelectForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 图片宽度
    QLineEdit* Edit2;      // 图片高度
    QPushButton* BitBtn1;  // 选择背景图片
    QPushButton* BitBtn2;  // 确定
    QPushButton* BitBtn3;  // 取消
    QLabel* Panel1;        // the preview panel
    QLabel* Image1;        // the preview picture

    // The file last picked; kept for the rest of the run.
    QString ChosenPicturePath;

    // The opener of the main window's command: shown modally as it is.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

TBackSelectForm* backSelectForm();

} // namespace pelm
