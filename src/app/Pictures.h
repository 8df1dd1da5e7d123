#pragma once

#include "Navigation.h"

#include <QPixmap>
#include <QSize>

namespace pelm {

// The pictures the program draws itself instead of shipping image files.

// The splash picture and the log-in banner: the title on a rose-to-champagne band.
QPixmap SplashPicture(const QSize& size = QSize(450, 60));

// The main window's built-in background, shown until the studio chooses its own picture.
QPixmap BuiltInBackground(const QSize& size = QSize(1600, 900));

// The picture of a tool button (70 x 40) or an outlook item (32 x 32).
QPixmap NavItemPicture(NavPicture what, const QSize& size);

} // namespace pelm
