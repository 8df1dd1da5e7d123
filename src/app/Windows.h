#pragma once

#include <QStringList>

namespace pelm {

// The order in which start-up creates the program's windows, hidden. The log-in window comes
// first. The names whose window is not registered (not built yet) are skipped.
const QStringList& WindowCreationOrder();

// Makes every subsystem's windows and openers known; creates none. Safe to call again.
void RegisterAllWindows();

// The names of the registered windows.
QStringList BuiltWindows();

// Creates every registered window in creation order (the data module must be connected, the
// windows registered); windows that exist are freed first.
void CreateWindows();
// Frees them, the last created first. The splash is apart (FreeSplash).
void DestroyWindows();

} // namespace pelm
