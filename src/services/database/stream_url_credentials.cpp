#include "services/database/stream_url_credentials.h"

#include "services/xtream_urls.h"

#include <QSet>
#include <QUrl>
#include <algorithm>

namespace {

// Every token starts with this, so a URL without it needs no further look.
const QString tokenPrefix = QStringLiteral("{tuvora:");

} // namespace

StreamUrlCredentials::StreamUrlCredentials(const QString &username, const QString &password)
{
    if (password.isEmpty())
        return;
    const auto fullyEncoded
        = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // The spellings a stream URL may carry: as typed, fully percent-encoded, and as the Xtream
    // client writes them into a path and into a query. Each has a token of its own, so reading
    // gives back exactly the spelling that was stored.
    const struct
    {
        QString username;
        QString password;
        QString tokenSuffix;
    } spellings[] = {
        {username, password, QStringLiteral("}")},
        {fullyEncoded(username), fullyEncoded(password), QStringLiteral("%}")},
        {XtreamUrls::encodePathSegment(username), XtreamUrls::encodePathSegment(password),
         QStringLiteral("/}")},
        {XtreamUrls::encodeQueryValue(username), XtreamUrls::encodeQueryValue(password),
         QStringLiteral("?}")},
    };
    QSet<std::pair<QString, QString>> seen;
    for (const auto &[user, pass, suffix] : spellings) {
        if (seen.contains({user, pass}))
            continue;
        seen.insert({user, pass});
        const QString userToken = tokenPrefix + "username" + suffix;
        const QString passToken = tokenPrefix + "password" + suffix;
        m_tokens.append({user, userToken});
        m_tokens.append({pass, passToken});
        m_forms.append({'/' + user + '/' + pass + '/', '/' + userToken + '/' + passToken + '/'});
        m_forms.append(
            {"username=" + user + "&password=" + pass, "username=" + userToken + "&password=" + passToken});
    }
}

QString StreamUrlCredentials::toStored(const QString &url) const
{
    QString stored = url;
    for (const Replacement &form : m_forms) {
        if (stored.contains(form.plain))
            stored.replace(form.plain, form.stored);
    }
    return stored;
}

// One pass over the URL; a "{tuvora:" that starts no known token is kept as it is.
QString StreamUrlCredentials::fromStored(const QString &url) const
{
    qsizetype at = url.indexOf(tokenPrefix);
    if (at < 0 || m_tokens.isEmpty())
        return url;
    const QStringView source(url);
    QString plain;
    plain.reserve(url.size() + 32);
    qsizetype from = 0;
    while (at >= 0) {
        plain.append(source.sliced(from, at - from));
        const auto token
            = std::find_if(m_tokens.cbegin(), m_tokens.cend(), [&](const Replacement &candidate) {
                  return source.sliced(at).startsWith(candidate.stored);
              });
        if (token != m_tokens.cend()) {
            plain.append(token->plain);
            from = at + token->stored.size();
        } else {
            plain.append(url[at]);
            from = at + 1;
        }
        at = url.indexOf(tokenPrefix, from);
    }
    plain.append(source.sliced(from));
    return plain;
}
