/*
 * Keeps a list of registered text fields and one current name, and writes that name into the
 * fields as a property. Registering a field gives it the current name at once and applying a new
 * name walks the list again, so fields and name may come in either order. The list holds guarded
 * pointers: a destroyed field turns null and is dropped at the next registration or change of
 * name.
 */
#include "InputMethod.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace pelm {

namespace {

QString g_name;

std::vector<QPointer<QWidget>>& followers()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

void give(QWidget* field, const QString& name)
{
    field->setProperty("inputMethodName", name);
    // An empty name clears only the property; the attribute is not switched off again, so a field
    // once enabled stays enabled.
    if (!name.isEmpty())
        field->setAttribute(Qt::WA_InputMethodEnabled, true);
}

} // namespace

void FollowInputMethod(std::initializer_list<QWidget*> fields)
{
    auto& list = followers();
    std::erase_if(list, [](const QPointer<QWidget>& w) { return w.isNull(); });
    for (QWidget* f : fields) {
        if (!f)
            continue;
        list.emplace_back(f);
        give(f, g_name);
    }
}

void ApplyInputMethod(const QString& name)
{
    g_name = name;
    auto& list = followers();
    std::erase_if(list, [](const QPointer<QWidget>& w) { return w.isNull(); });
    for (const QPointer<QWidget>& w : list)
        give(w, name);
}

QString AppliedInputMethod()
{
    return g_name;
}

QStringList InstalledInputMethods()
{
    const QString ibus = QStandardPaths::findExecutable(QStringLiteral("ibus"));
    if (ibus.isEmpty())
        return {};
    QProcess p;
    p.start(ibus, {QStringLiteral("list-engine"), QStringLiteral("--name-only")});
    // An ibus that hangs gets two seconds, then is killed and waited for, so that p is not
    // destroyed while its process still runs.
    if (!p.waitForFinished(2000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(500);
        return {};
    }
    QStringList names;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace pelm
