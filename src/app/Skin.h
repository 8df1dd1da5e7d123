#pragma once

#include <QString>

namespace pelm {

// The program's skin: one application style sheet for menus, tool bars, buttons, tabs, group
// boxes, drop-down lists, grids' headers, the status bar and the outlook bar. Controls it does
// not name (line and text edits among them) keep the platform's look.
QString ProgramStyleSheet();

} // namespace pelm
