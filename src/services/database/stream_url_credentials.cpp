#include "services/database/stream_url_credentials.h"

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
    const QString encodedUsername = QString::fromLatin1(QUrl::toPercentEncoding(username));
    const QString encodedPassword = QString::fromLatin1(QUrl::toPercentEncoding(password));
    const bool encodingDiffers = encodedUsername != username || encodedPassword != password;
    const QList<std::pair<QString, QString>> spellings = encodingDiffers
        ? QList<std::pair<QString, QString>> {{username, password}, {encodedUsername, encodedPassword}}
        : QList<std::pair<QString, QString>> {{username, password}};
    for (int i = 0; i < spellings.size(); ++i) {
        const auto &[user, pass] = spellings[i];
        const QString suffix = i == 0 ? QStringLiteral("}") : QStringLiteral("%}");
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
