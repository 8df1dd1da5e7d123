/*
 * Hashes operator passwords with libsodium and compares typed text with either stored form. The
 * prefix of the stored text picks the path: a hash goes to libsodium, anything else is compared as
 * text. Both libsodium paths call ensureSodium first.
 */
#include "OperatorPasswords.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace pelm {

namespace {
void ensureSodium()
{
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("密码模块初始化失败！");
}
} // namespace

bool IsHashedOperatorPassword(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool VerifyOperatorPassword(const QString& stored, const QString& typed)
{
    if (!IsHashedOperatorPassword(stored))
        return stored == typed;
    ensureSodium();
    const QByteArray hash = stored.toUtf8();
    const QByteArray pw = typed.toUtf8();
    if (hash.size() >= crypto_pwhash_STRBYTES)  // not a hash libsodium made; it cannot match
        return false;
    // Salt and limits are read from the hash itself, so raising the limits in HashOperatorPassword
    // leaves older hashes verifiable.
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

QString HashOperatorPassword(const QString& password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("密码加密失败：内存不足。");
    return QString::fromLatin1(out);
}

} // namespace pelm
