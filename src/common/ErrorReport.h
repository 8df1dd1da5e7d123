#pragma once

#include "DbError.h"

#include <QString>
#include <exception>
#include <optional>

namespace pelm {

// Rolls back every open transaction and shows the message under "提示信息" with the error icon,
// over the window the user is working in.
void ReportError(const QString& message);

// Runs f; the message of an error escaping it (the database's, a rule's, any other), or nothing.
// Nothing is shown and nothing rolled back: the caller decides.
template <class F>
std::optional<QString> CatchError(F&& f)
{
    try {
        f();
    } catch (const UserError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("程序发生了未知的错误。");
    }
    return std::nullopt;
}

// Runs f; an error escaping it is reported as ReportError does, and the program goes on.
template <class F>
void RunReportingErrors(F&& f)
{
    if (std::optional<QString> message = CatchError(f))
        ReportError(*message);
}

} // namespace pelm
