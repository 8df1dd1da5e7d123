#pragma once

#include <QString>
#include <stdexcept>

namespace pelm {

// What the user is shown under "提示信息": a refused action or a failed operation, in words the staff read.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Raised by every failing database operation. The message is in Chinese where the cause is one the staff can
// act on (a damaged, read-only, moved or busy file, a full or failing disk), else the database's own text;
// the engine's words and the statement behind it are in detail().
class DbError : public UserError {
public:
    explicit DbError(const QString& message, int code = 0, const QString& detail = {})
        : UserError(message), code_(code), detail_(detail) {}
    int code() const { return code_; }
    // The failing statement and the engine's own words, for a developer; never shown to the user.
    const QString& detail() const { return detail_; }

private:
    int code_;
    QString detail_;
};

} // namespace pelm
