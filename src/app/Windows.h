#pragma once

#include <QStringList>

class QWidget;

namespace pelm {

class TsplashForm;
class TLoginForm;
class TmainForm;
class TchangemmForm;
class TreloginForm;
class TczszForm;
class TgzrysingleForm;

// Every window exists once, from start-up to the end of the program, and is reached through
// these references. The splash is apart: it lives only until the first successful log-in.
inline TsplashForm* splashForm = nullptr;
inline TLoginForm* LoginForm = nullptr;
inline TmainForm* mainForm = nullptr;
inline TchangemmForm* changemmForm = nullptr;
inline TreloginForm* reloginForm = nullptr;
inline TczszForm* czszForm = nullptr;
inline TgzrysingleForm* gzrysingleForm = nullptr;

// The order in which start-up creates the program's windows, hidden. The log-in window comes
// first. A window joins by getting a factory in Windows.cpp; the names without one are skipped.
const QStringList& WindowCreationOrder();

// The names of the windows that have a factory.
QStringList BuiltWindows();

// Creates every built window in creation order (the data module must be connected).
void CreateWindows();
// Frees them in the reverse order, the splash too if it is still there.
void DestroyWindows();
// Frees the splash window after the first successful log-in.
void FreeSplash();

} // namespace pelm
