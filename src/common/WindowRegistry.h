#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace pelm {

// The program's windows, each created once and reached through its accessor, declared in the
// window's header and defined in its .cpp by one line:
//     TczszForm* czszForm();              // CzszForm.h
//     PELM_WINDOW(TczszForm, czszForm)    // CzszForm.cpp, inside namespace pelm
// The accessor creates the window on first use and the window is kept to the end, so it keeps its
// state between openings. Start-up creates only the few windows the start needs; the others come
// when first opened or reached, and a test creates only the windows it uses.

// ---------------------------------------------------------------- windows

// Records a window that exists (called by the accessor when it creates one); returns it.
QWidget* keepWindow(const QString& className, QWidget* window);
// The window of that class name if it has been created, or nullptr.
QWidget* existingWindow(const QString& className);

template <class T>
T* windowInstance(const QString& className)
{
    if (QWidget* w = existingWindow(className))
        return static_cast<T*>(w);
    return static_cast<T*>(keepWindow(className, new T));
}

#define PELM_WINDOW(Class, accessor)                                                                                  \
    Class* accessor() { return ::pelm::windowInstance<Class>(QStringLiteral(#Class)); }

// Makes a window known to start-up under its class name; create is normally its accessor.
// Each subsystem registers its windows (and their openers) in its one register function.
void registerWindow(const QString& className, std::function<QWidget*()> create);
template <class T>
void registerWindow(const QString& className, T* (*accessor)())
{
    registerWindow(className, std::function<QWidget*()>([accessor]() -> QWidget* { return accessor(); }));
}
// The same with the window's opener, under the class name as its key (see openers below):
//     registerWindow(QStringLiteral("TczszForm"), &czszForm, &TczszForm::OpenFrom);
template <class T>
void registerWindow(const QString& className, T* (*accessor)(), std::function<void(QWidget* from)> open);
void unregisterWindow(const QString& className);
bool hasWindow(const QString& className);
QStringList registeredWindows();  // sorted

// Creates the registered window of that name (or returns it when it exists); nullptr when unregistered.
QWidget* createWindow(const QString& className);
// The class names of the windows that exist, in the order they were created.
QStringList createdWindows();
// Frees every window, the last created first; their accessors create them anew when next used.
void destroyWindows();

// ---------------------------------------------------------------- openers

// How a menu item, a button of the daily hub or a shortcut opens its target: by a key, normally the
// window's class name ("TyyForm"), or a variant of it ("TxnzForm:3" for another start page).
// The opener does what opening takes: the rights check, resetting the window, showing it.
using Opener = std::function<void(QWidget* from)>;
void registerOpener(const QString& key, Opener open);
bool hasOpener(const QString& key);
// Forgets the opener of a key (a test that stood in for an opener puts things back this way).
void unregisterOpener(const QString& key);
// Runs the opener; a key nothing is registered for says that its window is not built yet.
void openTarget(const QString& key, QWidget* from);

template <class T>
void registerWindow(const QString& className, T* (*accessor)(), std::function<void(QWidget* from)> open)
{
    registerWindow(className, accessor);
    registerOpener(className, std::move(open));
}

inline const QString kWindowNotBuilt = QStringLiteral("该功能的窗口尚未完成。");

} // namespace pelm
