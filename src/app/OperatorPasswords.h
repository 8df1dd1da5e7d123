#pragma once

#include <QString>

namespace pelm {

// True when the stored value is an argon2id hash made by HashOperatorPassword.
bool IsHashedOperatorPassword(const QString& stored);

// The typed text against an operator's stored 操作密码: a hash is verified, any other stored text
// is a plain password as the delivered database holds it and must equal the typed text exactly.
bool VerifyOperatorPassword(const QString& stored, const QString& typed);

// The stored form of a password the program sets: a salted argon2id hash at interactive limits.
QString HashOperatorPassword(const QString& password);

} // namespace pelm
