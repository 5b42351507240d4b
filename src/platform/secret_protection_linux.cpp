#include <QtGlobal>

#ifndef Q_OS_WIN

#include "platform/sealed_bytes.h"
#include "platform/secret_protection.h"
#include "utils/app_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSecret, "tuvora.secret")

namespace {

struct KeyState
{
    std::mutex mutex;
    QString path;
    QByteArray key; // loaded on first use, for the path above
};

KeyState &state()
{
    static KeyState keyState;
    return keyState;
}

QString defaultKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/secret.key");
}

[[noreturn]] void fail(const QString &path)
{
    throw AppException(
        QStringLiteral("Não foi possível preparar a chave de proteção de senhas em %1.").arg(path));
}

[[noreturn]] void failToRead(const QString &path, int error)
{
    qCWarning(lcSecret) << "[SecretProtection] Key file unreadable, left as it is:" << path
                        << ::strerror(error);
    throw AppException(QStringLiteral("Não foi possível ler a chave de proteção de senhas em %1 (%2).")
                           .arg(path, QString::fromLocal8Bit(::strerror(error))));
}

struct KeyRead
{
    QByteArray key; // empty when not read
    int error = 0; // errno of the failure; ENOENT when there is no key file
};

KeyRead readKey(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {{}, errno};
    QByteArray key(crypto_secretbox_KEYBYTES + 1, Qt::Uninitialized);
    qsizetype total = 0;
    int error = 0;
    while (total < key.size()) {
        const ssize_t count = ::read(fd, key.data() + total, size_t(key.size() - total));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            error = errno;
        if (count <= 0)
            break;
        total += count;
    }
    ::close(fd);
    if (error)
        return {{}, error};
    if (total != crypto_secretbox_KEYBYTES)
        return {{}, EILSEQ}; // a key of the wrong size: damaged, not missing
    key.truncate(crypto_secretbox_KEYBYTES);
    return {key, 0};
}

// Writes a new random key readable by this user only. The file is written under a temporary name
// with mode 0600 and then linked into place, so no other process sees a partial key and an existing
// file is never replaced; when another process got there first, its key is the one everybody uses.
QByteArray createKey(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(path);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    const QByteArray temporary = QFile::encodeName(path) + ".tmp" + QByteArray::number(::getpid());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        fail(path);
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray target = QFile::encodeName(path);
    const bool linked = written && ::link(temporary.constData(), target.constData()) == 0;
    const bool lostRace = written && !linked && errno == EEXIST;
    ::unlink(temporary.constData());
    if (linked)
        return key;
    if (lostRace) {
        const KeyRead existing = readKey(path);
        if (!existing.key.isEmpty())
            return existing.key;
        failToRead(path, existing.error);
    }
    fail(path);
}

// The key for the current path, created on first use. Only a missing key file makes a new key: a
// file that exists but cannot be read now (no permission, an I/O error, no file handles left, a
// damaged file) still guards the stored secrets, and replacing it would lose them for good.
QByteArray key()
{
    KeyState &keys = state();
    std::lock_guard lock(keys.mutex);
    if (keys.path.isEmpty())
        keys.path = defaultKeyFilePath();
    if (keys.key.isEmpty()) {
        if (sodium_init() < 0)
            fail(keys.path);
        const KeyRead read = readKey(keys.path);
        if (!read.key.isEmpty())
            keys.key = read.key;
        else if (read.error == ENOENT)
            keys.key = createKey(keys.path);
        else
            failToRead(keys.path, read.error);
    }
    return keys.key;
}

} // namespace

QByteArray SealedBytes::seal(const QByteArray &plain)
{
    const QByteArray secretKey = key();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
                          nonce, reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return sealed;
}

// A nonce and an authentication tag before the text: kept as exact Base64, that is 56 characters or
// more of that alphabet, which no password typed in the clear is expected to be.
bool SealedBytes::looksSealed(const QByteArray &bytes)
{
    return bytes.size() >= qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
}

std::optional<QByteArray> SealedBytes::open(const QByteArray &sealed)
{
    if (!looksSealed(sealed))
        return std::nullopt;
    const QByteArray secretKey = key();
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    QByteArray plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES,
                     Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char *>(secretKey.constData()))
        != 0)
        return std::nullopt;
    return plain;
}

void SecretProtection::setKeyFilePath(const QString &path)
{
    KeyState &keys = state();
    std::lock_guard lock(keys.mutex);
    keys.path = path;
    keys.key.clear();
}

QString SecretProtection::keyFilePath()
{
    KeyState &keys = state();
    std::lock_guard lock(keys.mutex);
    return keys.path.isEmpty() ? defaultKeyFilePath() : keys.path;
}

#endif
