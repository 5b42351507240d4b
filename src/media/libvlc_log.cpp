#include "media/libvlc_log.h"

#include "media/media_log.h"
#include "utils/log_redaction.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <cstdarg>
#include <cstdio>
#include <vlc/vlc.h>

Q_LOGGING_CATEGORY(lcMedia, "tuvora.media")
Q_LOGGING_CATEGORY(lcLibVlc, "tuvora.libvlc", QtWarningMsg)

namespace {

bool isEnabledFor(int level)
{
    switch (level) {
    case LIBVLC_ERROR:
        return true;
    case LIBVLC_WARNING:
        return lcLibVlc().isInfoEnabled();
    default:
        return lcLibVlc().isDebugEnabled();
    }
}

QString format(const char *fmt, va_list args)
{
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
    va_end(copy);
    if (length < 0)
        return {};
    if (size_t(length) < sizeof buffer)
        return QString::fromUtf8(buffer, length);
    QByteArray large(length + 1, Qt::Uninitialized);
    std::vsnprintf(large.data(), large.size(), fmt, args);
    large.chop(1);
    return QString::fromUtf8(large);
}

// libVLC repeats some errors for every block of a stream (an audio output that cannot open is retried
// each time): each distinct error is shown once per process, its repeats as debug lines.
bool isRepeat(const QString &error)
{
    static QMutex mutex;
    static QSet<QString> seen;
    QMutexLocker locker(&mutex);
    if (seen.contains(error))
        return true;
    seen.insert(error);
    return false;
}

// Called on libVLC's threads; QMessageLogger is thread-safe.
void onLog(void *, int level, const libvlc_log_t *context, const char *fmt, va_list args)
{
    if (!isEnabledFor(level))
        return;
    // libVLC names the MRL in its messages, with or without its scheme, and a stream MRL carries the
    // account's credentials.
    const QString message = LogRedaction::redact(format(fmt, args));
    const char *module = nullptr;
    const char *objectType = nullptr;
    const char *header = nullptr;
    uintptr_t objectId = 0;
    libvlc_log_get_context(context, &module, nullptr, nullptr);
    libvlc_log_get_object(context, &objectType, &header, &objectId);
    const QString source
        = QStringLiteral("[libvlc %1 %2]")
              .arg(QLatin1String(module ? module : "?"), QLatin1String(objectType ? objectType : "?"));
    switch (level) {
    case LIBVLC_ERROR:
        if (LibVlcLog::isStartupNoise(message) || isRepeat(source + message))
            qCDebug(lcLibVlc).noquote() << source << message;
        else
            qCWarning(lcLibVlc).noquote() << source << message;
        break;
    case LIBVLC_WARNING:
        qCInfo(lcLibVlc).noquote() << source << message;
        break;
    default:
        qCDebug(lcLibVlc).noquote() << source << message;
        break;
    }
}

} // namespace

void LibVlcLog::attach(libvlc_instance_t *instance)
{
    libvlc_log_set(instance, onLog, nullptr);
}

bool LibVlcLog::isStartupNoise(const QString &message)
{
    static const QRegularExpression noise(
        QStringLiteral("video converter|^no suitable .* (module|found)|^Too high level of recursion|"
                       "^Failed to adapt decoder format to display|^video output creation failed|"
                       "^failed to create video output"),
        QRegularExpression::CaseInsensitiveOption);
    return noise.match(message).hasMatch();
}
