#pragma once

#include <QString>
#include <stdexcept>

namespace pelm {

// Raised by every failing database operation; the message is the database's own text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), message_(message), code_(code) {}
    const QString& message() const { return message_; }
    int code() const { return code_; }

private:
    QString message_;
    int code_;
};

} // namespace pelm
