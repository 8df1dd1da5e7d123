/*
 * Checks the photo viewer from the path to the window: separators are normalized, the file is
 * looked up, and the picture is shown at its own size or refused with a message. ScriptedUi
 * records the messages and modal windows, so the tests run without a user and inspect what would
 * have appeared.
 */
#include "PhotoForm.h"
#include "ScriptedUi.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelm {
namespace {

TEST(PhotoViewer, PathsReadWithEitherSeparator)
{
    EXPECT_EQ(LocalPicturePath(QStringLiteral("D:\\照片\\婚纱\\001.jpg")), QStringLiteral("D:/照片/婚纱/001.jpg"));
    // Blanks around the path are dropped as well.
    EXPECT_EQ(LocalPicturePath(QStringLiteral(" /srv/photos/a.jpg ")), QStringLiteral("/srv/photos/a.jpg"));
    QTemporaryDir dir;
    QImage(10, 10, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("a.png")));
    QString windowsStyle = dir.path() + QStringLiteral("\\a.png");
    EXPECT_TRUE(PictureFileExists(windowsStyle));
    EXPECT_FALSE(PictureFileExists(QString()));
    EXPECT_FALSE(PictureFileExists(dir.path()));  // a folder is no picture
}

TEST(PhotoViewer, PlacedOnTheMainWindowOrAtItsCorner)
{
    const QSize main(1280, 770);
    // Centred on each axis: (1280 - 500) / 2 = 390 and (770 - 370) / 2 = 200. For the larger
    // picture below the same sum is negative, -360 across, and is held at 0.
    EXPECT_EQ(PhotoViewerPosition(QSize(500, 370), main), QPoint(390, 200));
    EXPECT_EQ(PhotoViewerPosition(QSize(2000, 1500), main), QPoint(0, 0));  // larger: the top-left corner
    EXPECT_EQ(PhotoViewerPosition(QSize(1280, 300), main), QPoint(0, 235));
}

TEST(PhotoViewer, ShowsAnExistingPictureAtItsSizeAndRefusesAMissingOne)
{
    ui::ScriptedUi ui;
    QTemporaryDir dir;
    QImage(320, 240, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("staff.png")));
    // An existing file with a picture's extension but no picture in it, to reach the refusal that
    // differs from a missing file: an Error icon instead of Exclamation.
    QFile text(dir.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    TphotoForm viewer;

    EXPECT_FALSE(viewer.ShowPhoto(QString(), QStringLiteral("家具照片不存在！"), nullptr));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("家具照片不存在！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_FALSE(viewer.ShowPhoto(dir.filePath(QStringLiteral("gone.jpg")), QString(), nullptr));
    EXPECT_EQ(ui.messages.size(), 1u) << "no message of its own when the opener gives none";
    EXPECT_FALSE(viewer.ShowPhoto(text.fileName(), QStringLiteral("婚纱照片不存在！"), nullptr));
    EXPECT_EQ(ui.messages.back().icon, Icon::Error);
    // None of the three refusals may have opened the window.
    EXPECT_TRUE(ui.modalsShown.empty());

    EXPECT_TRUE(viewer.ShowPhoto(dir.path() + QStringLiteral("\\staff.png"), QStringLiteral("家具照片不存在！"), nullptr));
    ASSERT_EQ(ui.modalsShown.size(), 1u);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("查看照片"));
    EXPECT_EQ(viewer.Image1->pixmap().size(), QSize(320, 240));
    // The frame must add nothing to the picture's size.
    EXPECT_EQ(viewer.frameGeometry().size(), QSize(320, 240));

    // Shown again with a picture larger than the screen: at the top-left corner, at the picture's size.
    QImage(3000, 2500, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("big.png")));
    // The same viewer is used again, so the size and position left by the first picture must be
    // replaced.
    EXPECT_TRUE(viewer.ShowPhoto(dir.filePath(QStringLiteral("big.png")), QString(), nullptr));
    EXPECT_EQ(viewer.pos(), QPoint(0, 0));
    EXPECT_EQ(viewer.frameGeometry().size(), QSize(3000, 2500));
}

} // namespace
} // namespace pelm
