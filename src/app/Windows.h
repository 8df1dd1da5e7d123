#pragma once

#include <QStringList>

namespace pelm {

// The windows start-up creates, hidden, in this order. Every other window is created by its
// accessor when it is first needed (opened, or reached by another window), once, and kept to the end.
const QStringList& StartUpWindows();

// Makes every subsystem's windows and openers known; creates none. Safe to call again.
void RegisterAllWindows();

// The names of the registered windows.
QStringList BuiltWindows();

// Creates the start-up windows (the data module must be connected, the windows registered);
// windows that exist are freed first.
void CreateWindows();
// Frees every window created so far, the last created first. The splash is apart (FreeSplash).
void DestroyWindows();

} // namespace pelm
