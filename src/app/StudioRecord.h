#pragma once

#include <QString>

namespace pelm {

// The studio record (用户信息, one row): what the studio dialog edits.
struct StudioDetails {
    QString name;
    QString address;
    QString phone;
    QString postcode;
    QString email;
};

// The first row's details (empty texts when the table is empty).
StudioDetails ReadStudioDetails();
// Writes the details, each trimmed, into every row of the table; returns what was written.
StudioDetails SaveStudioDetails(const StudioDetails& typed);

// The stored path of the main window's background picture, as stored.
QString ReadBackgroundPicturePath();
// Stores the path of the picture just applied.
void SaveBackgroundPicturePath(const QString& path);

} // namespace pelm
