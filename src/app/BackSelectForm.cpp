/*
 * Lets the user pick a background picture, previews it as it would look on the main window, and
 * applies it on confirmation. BitBtn1Click loads the file, remembers its path in ChosenPicturePath
 * and places the preview with BackgroundPreviewRect. BitBtn2Click hands that path to the main
 * window and stores it only after the main window has loaded it. The path is the sole link between
 * the two steps, so nothing outside the dialog changes until it is confirmed.
 */
#include "BackSelectForm.h"

#include "DialogLayout.h"
#include "InstallSettings.h"
#include "MainForm.h"
#include "StudioRecord.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TBackSelectForm, backSelectForm)

namespace {
constexpr int kAreaWidth = 515;
constexpr int kAreaHeight = 340;
}

QRect BackgroundPreviewRect(const QSize& picture, const QSize& mainWindow)
{
    // The floor of 1 keeps every divisor below above zero, even for an empty size or a main window
    // no taller than 50.
    const int w = qMax(1, picture.width());
    const int h = qMax(1, picture.height());
    const int W = qMax(1, mainWindow.width());
    const int H = qMax(1, mainWindow.height() - 50);
    if (w > W || h > H) {
        // Both ratios are whole numbers. For a main window of 1000 x 750, W is 1000 and H is 700:
        // a 1600 x 600 picture gives 2 > 1, takes the full width and becomes (0, 73, 515, 193). A
        // 900 x 900 picture gives 1 > 1, which is false, takes the full height and becomes (87, 0,
        // 340, 340).
        if (w / h > W / H) {
            const int height = h * kAreaWidth / w;
            return {0, (kAreaHeight - height) / 2, kAreaWidth, height};
        }
        const int width = w * kAreaHeight / h;
        return {(kAreaWidth - width) / 2, 0, width, kAreaHeight};
    }
    // 257 and 170 are half the area's width and height, so the free space is split evenly on both
    // sides. A 450 x 300 picture with W 1000 and H 700 becomes (141, 97, 218, 145). Both sides are
    // scaled by 340 / H, which keeps the proportions.
    return {(W - w) * 257 / W, (H - h) * 170 / H, w * 340 / H, h * 340 / H};
}

TBackSelectForm::TBackSelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BackSelectForm"));
    setWindowTitle(QStringLiteral("软件主界面背景图片选择"));

    auto* group = named(new QGroupBox(QStringLiteral("图片尺寸"), this), QStringLiteral("GroupBox1"));
    Edit1 = named(new QLineEdit(QStringLiteral("450"), group), QStringLiteral("Edit1"));
    Edit2 = named(new QLineEdit(QStringLiteral("300"), group), QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setReadOnly(true);
        e->setFixedWidth(70);
    }
    auto* sizes = new QHBoxLayout(group);
    sizes->addWidget(new QLabel(QStringLiteral("图片宽度"), group));
    sizes->addWidget(Edit1);
    sizes->addSpacing(20);
    sizes->addWidget(new QLabel(QStringLiteral("图片高度"), group));
    sizes->addWidget(Edit2);
    sizes->addStretch(1);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("选择背景图片"));
    BitBtn2 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));

    Panel1 = named(new QLabel(this), QStringLiteral("Panel1"));
    Panel1->setFixedSize(523, kAreaHeight);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Image1 = named(new QLabel(Panel1), QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // The 4 pixel inset centres the 515 wide area in the 523 wide panel; BitBtn1Click repeats it
    // when it moves the picture.
    Image1->setGeometry(4, 0, kAreaWidth, kAreaHeight);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(group, 1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Panel1, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    pelm::wire(BitBtn1, &QPushButton::clicked, this, &TBackSelectForm::BitBtn1Click);
    pelm::wire(BitBtn2, &QPushButton::clicked, this, &TBackSelectForm::BitBtn2Click);
    pelm::wire(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void TBackSelectForm::BitBtn1Click()
{
    const QString all = QStringLiteral("*.bmp;*.dib;*.ico;*.jpg;*.gif (*.bmp *.dib *.ico *.jpg *.gif)");
    const QString filter = all + QStringLiteral(";;*.bmp;*.dib (*.bmp *.dib);;*.ico (*.ico);;*.jpg (*.jpg);;*.gif (*.gif)");
    const QString file = ui::chooseOpenFile(this, QStringLiteral("选择背景图片"),
                                            QDir(ProgramFolder()).filePath(QStringLiteral("背景图片")), filter);
    if (file.isEmpty())
        return;
    QPixmap picture;
    // Loaded before any member changes, so an unreadable file leaves the earlier choice and its
    // preview as they were.
    if (!picture.load(file)) {
        ui::error(this, QStringLiteral("不能读取这个图片文件！"));
        return;
    }
    ChosenPicturePath = file;
    Image1->setPixmap(picture);
    Edit1->setText(QString::number(picture.width()));
    Edit2->setText(QString::number(picture.height()));
    const QRect r = BackgroundPreviewRect(picture.size(), mainForm()->size());
    Image1->setGeometry(r.translated(4, 0));
}

void TBackSelectForm::BitBtn2Click()
{
    if (ChosenPicturePath.isEmpty()) {
        accept();
        return;
    }
    accept();
    if (!mainForm()->LoadBackgroundPicture(ChosenPicturePath)) {
        ui::error(this, QStringLiteral("不能读取这个图片文件！"));
        return;
    }
    // Reached only after a successful load, so a file that cannot be shown does not replace the
    // stored path.
    SaveBackgroundPicturePath(ChosenPicturePath);
}

void TBackSelectForm::OpenFrom(QWidget*)
{
    ui::execModal(backSelectForm());
}

} // namespace pelm
