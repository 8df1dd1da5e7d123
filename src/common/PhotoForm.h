#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class QLabel;

namespace pelm {

// A stored picture path as a path of this machine: files kept by an older installation may
// separate folders with "\".
QString LocalPicturePath(const QString& stored);

// True when the stored path names an existing file (either separator).
bool PictureFileExists(const QString& stored);

// Where the photo viewer goes: centred on the main window in each direction where the picture
// is narrower (lower) than the main window, at 0 where it is not.
QPoint PhotoViewerPosition(const QSize& picture, const QSize& mainWindow);

// The photo viewer: one picture at its own size, for the windows that keep photos of dresses,
// staff and members.
class TphotoForm : public QDialog {
    Q_OBJECT
public:
    explicit TphotoForm(QWidget* parent = nullptr);

    QLabel* Image1;

    // Shows the picture file modally over `from`. An empty path or a missing file shows
    // `missingMessage` (exclamation icon; nothing when it is empty) and opens nothing; a file that
    // is no readable picture says so. Returns whether the viewer was shown.
    bool ShowPhoto(const QString& storedPath, const QString& missingMessage, QWidget* from);

    // Loads the picture and sizes and places the viewer; false when the file is no picture.
    bool LoadPicture(const QString& storedPath);

private:
    bool shownBefore_ = false;
};

TphotoForm* photoForm();

} // namespace pelm
