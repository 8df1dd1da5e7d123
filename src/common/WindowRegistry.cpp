/*
 * Keeps three tables by name: the windows that were created, the functions that create them and
 * the functions that open them. Creating goes through a registered function, normally the window's
 * accessor, which records the new window with keepWindow(). Destroying empties the first table but
 * leaves the functions registered, so a window can be made again.
 */
#include "WindowRegistry.h"

#include "Ui.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace pelm {

namespace {

struct Created {
    QString name;
    // Turns null by itself when the window is deleted elsewhere, so lookups pass over the entry
    // and deleting it again does nothing.
    QPointer<QWidget> window;
};

// Function-local so that registering from any library's start-up code finds them made.
std::vector<Created>& created()
{
    static std::vector<Created> list;
    return list;
}

QHash<QString, std::function<QWidget*()>>& factories()
{
    static QHash<QString, std::function<QWidget*()>> table;
    return table;
}

QHash<QString, Opener>& openers()
{
    static QHash<QString, Opener> table;
    return table;
}

} // namespace

QWidget* keepWindow(const QString& className, QWidget* window)
{
    created().push_back({className, window});
    return window;
}

QWidget* existingWindow(const QString& className)
{
    for (const Created& c : created())
        if (c.name == className && c.window)
            return c.window;
    return nullptr;
}

void registerWindow(const QString& className, std::function<QWidget*()> create)
{
    // Registering a name a second time replaces the earlier function.
    factories().insert(className, std::move(create));
}

void unregisterWindow(const QString& className)
{
    factories().remove(className);
}

bool hasWindow(const QString& className)
{
    return factories().contains(className);
}

QStringList registeredWindows()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

QWidget* createWindow(const QString& className)
{
    const auto it = factories().constFind(className);
    return it == factories().constEnd() ? nullptr : (*it)();
}

QStringList createdWindows()
{
    QStringList names;
    for (const Created& c : created())
        if (c.window)
            names << c.name;
    return names;
}

void destroyWindows()
{
    // Taken out first: a window's destructor may reach the registry.
    std::vector<Created> windows;
    windows.swap(created());
    // Goes backwards, so a window created while an earlier one existed is gone before that one is.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        delete it->window.data();
}

void registerOpener(const QString& key, Opener open)
{
    openers().insert(key, std::move(open));
}

void unregisterOpener(const QString& key)
{
    openers().remove(key);
}

bool hasOpener(const QString& key)
{
    return openers().contains(key);
}

void openTarget(const QString& key, QWidget* from)
{
    const auto it = openers().constFind(key);
    if (it == openers().constEnd()) {
        ui::info(from, kWindowNotBuilt);
        return;
    }
    const Opener open = *it;  // a copy: the opener may register others
    open(from);
}

} // namespace pelm
