/*
 * Shows a stored picture in a modal dialog cut to its size. ShowPhoto() checks the file, has
 * LoadPicture() load it and size and place the dialog, and only then marks the dialog as shown and
 * runs it. LoadPicture() reads that mark to choose between centring on the screen and placing by
 * the main window's size.
 */
#include "PhotoForm.h"

#include "DialogLayout.h"
#include "Ui.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TphotoForm, photoForm)

QString LocalPicturePath(const QString& stored)
{
    QString path = stored.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool PictureFileExists(const QString& stored)
{
    const QString path = LocalPicturePath(stored);
    // A folder of that name does not count as a picture.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QPoint PhotoViewerPosition(const QSize& picture, const QSize& mainWindow)
{
    // A picture of 600 by 400 against a window of 1000 by 300 gives (200, 0): half of the 400 left
    // over across, and 0 down because 400 is not lower than 300.
    const int left = picture.width() < mainWindow.width() ? (mainWindow.width() - picture.width()) / 2 : 0;
    const int top = picture.height() < mainWindow.height() ? (mainWindow.height() - picture.height()) / 2 : 0;
    return {left, top};
}

namespace {

// The main window, found by name: the viewer belongs to no subsystem's window in particular.
QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("mainForm"))
            return w;
    return nullptr;
}

} // namespace

TphotoForm::TphotoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("photoForm"));
    setWindowTitle(QStringLiteral("查看照片"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(500, 500);

    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
}

bool TphotoForm::LoadPicture(const QString& storedPath)
{
    QPixmap picture;
    // Loaded into a local first, so a failed load leaves the label and the dialog's size and place
    // as they were.
    if (!picture.load(LocalPicturePath(storedPath)))
        return false;
    Image1->setPixmap(picture);

    // The outer size is the picture's: the frame takes its room from the picture, as it always has.
    const QSize frame = shownBefore_ ? frameGeometry().size() - size() : QSize(0, 0);
    // Before the first showing the frame counts as zero. Later, with a frame of 10 by 40, a
    // picture of 800 by 600 gets an inner size of 790 by 560; one smaller than the frame still
    // leaves 1 by 1.
    resize((picture.size() - frame).expandedTo(QSize(1, 1)));
    if (shownBefore_) {
        const QWidget* main = mainWindow();
        const QSize area = main ? main->size() : screen()->availableSize();
        move(PhotoViewerPosition(picture.size(), area));
    } else if (QScreen* s = screen()) {
        // The first showing is centred on the screen, like every screen-centred window.
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(picture.width() / 2, picture.height() / 2));
    }
    return true;
}

bool TphotoForm::ShowPhoto(const QString& storedPath, const QString& missingMessage, QWidget* from)
{
    if (!PictureFileExists(storedPath)) {
        if (!missingMessage.isEmpty())
            ui::warn(from, missingMessage);
        return false;
    }
    if (!LoadPicture(storedPath)) {
        ui::error(from, QStringLiteral("照片文件不是可以读取的图片！"));
        return false;
    }
    // Set only after LoadPicture(), which needs the old value to recognise the first showing.
    shownBefore_ = true;
    ui::execModal(this);
    return true;
}

} // namespace pelm
