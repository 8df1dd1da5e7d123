#pragma once

#include <QString>
#include <stdexcept>

namespace pelm {

// What the user is shown under "提示信息".
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Raised by every failing database operation; the message is the database's own text.
class DbError : public UserError {
public:
    explicit DbError(const QString& message, int code = 0) : UserError(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

} // namespace pelm
