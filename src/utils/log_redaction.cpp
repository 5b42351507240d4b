#include "utils/log_redaction.h"

#include <QRegularExpression>

QString redactUrls(const QString &text)
{
    // scheme://[userinfo@]host[:port] followed by anything up to white space or a quote.
    static const QRegularExpression url(
        QStringLiteral(R"(\b([A-Za-z][A-Za-z0-9+.\-]*://)(?:[^/\s'"@]*@)?([^/\s'"?#]*)[^\s'"]*)"));
    QString redacted = text;
    redacted.replace(url, QStringLiteral("\\1\\2/…"));
    return redacted;
}
