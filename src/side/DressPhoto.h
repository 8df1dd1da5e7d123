#pragma once

#include <QString>

class QWidget;

namespace pelm {

// Shows a dress's picture file in the photo viewer, sized to the picture and centred on the main
// window. The caller has made sure the file exists.
void ShowDressPhoto(QWidget* from, const QString& path);

} // namespace pelm
