/*
 * Cuts account data out of log text, both by pattern and by a process-wide list of remembered
 * secrets. Once the message handler is installed, each Qt message passes through the redaction and
 * then goes to the handler that was in place, or to stderr when there is none. The list is guarded
 * by a read-write lock, so several threads can log at once while adding a secret waits for them.
 */
#include "utils/log_redaction.h"

#include <QReadWriteLock>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstdio>

namespace {

constexpr qsizetype kShortestSecret = 3;
const QString kCut = QStringLiteral("…");

struct Secrets
{
    QReadWriteLock lock;
    QStringList texts; // longest first, so a secret inside another is not cut first
};

Secrets &secrets()
{
    static Secrets instance;
    return instance;
}

// Null until installMessageHandler stores the handler it replaced; while it is null,
// redactingHandler formats the line itself.
QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void redactingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString redacted = LogRedaction::redact(message);
    if (QtMessageHandler previous = previousHandler()) {
        previous(type, context, redacted);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, redacted)));
}

} // namespace

QString redactUrls(const QString &text)
{
    // scheme://[userinfo@]host[:port] followed by anything up to white space or a quote.
    static const QRegularExpression url(
        QStringLiteral(R"(\b([A-Za-z][A-Za-z0-9+.\-]*://)(?:[^/\s'"@]*@)?([^/\s'"?#]*)[^\s'"]*)"));
    QString redacted = text;
    redacted.replace(url, QStringLiteral("\\1\\2/…"));
    return redacted;
}

void LogRedaction::addSecret(const QString &secret)
{
    if (secret.size() < kShortestSecret)
        return;
    Secrets &all = secrets();
    QWriteLocker locker(&all.lock);
    // "a b" is stored also as "a%20b"; a secret that encodes to itself is stored once.
    for (const QString &form : {secret, QString::fromLatin1(QUrl::toPercentEncoding(secret))}) {
        if (all.texts.contains(form))
            continue;
        all.texts.append(form);
    }
    // Sorted before the write lock is released, so redact meets the list only in its longest-first
    // order.
    std::stable_sort(all.texts.begin(), all.texts.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString LogRedaction::redact(const QString &line)
{
    // A stream path carries "USER/PASS" right after its kind, with or without a scheme and host in
    // front (libVLC's access modules and HTTP traces print it bare).
    static const QRegularExpression streamPath(
        QStringLiteral(R"((/(?:live|movie|series|timeshift)/)[^/\s'"]+/[^/\s'"]+/[^\s'"]*)"));
    static const QRegularExpression credentialQuery(QStringLiteral(R"(\b(username|password)=[^&\s'"#]*)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString redacted = redactUrls(line);
    // "/live/bob/pw/1.ts" becomes "/live/…". Full URLs have already lost their paths, so this acts
    // on bare ones.
    redacted.replace(streamPath, QStringLiteral("\\1…"));
    redacted.replace(credentialQuery, QStringLiteral("\\1=…"));
    Secrets &all = secrets();
    QReadLocker locker(&all.lock);
    for (const QString &secret : std::as_const(all.texts))
        redacted.replace(secret, kCut);
    return redacted;
}

void LogRedaction::installMessageHandler()
{
    previousHandler() = qInstallMessageHandler(redactingHandler);
}
