#include "services/database/stream_url_credentials.h"

#include <QUrl>

namespace {

// Every token starts with this, so a URL without it needs no further look.
const QString tokenPrefix = QStringLiteral("{tuvora:");

} // namespace

StreamUrlCredentials::StreamUrlCredentials(const QString &username, const QString &password)
{
    if (password.isEmpty())
        return;
    m_spellings.append({username, password, tokenPrefix + "username}", tokenPrefix + "password}"});
    const QString encodedUsername = QString::fromLatin1(QUrl::toPercentEncoding(username));
    const QString encodedPassword = QString::fromLatin1(QUrl::toPercentEncoding(password));
    if (encodedUsername != username || encodedPassword != password)
        m_spellings.append(
            {encodedUsername, encodedPassword, tokenPrefix + "username%}", tokenPrefix + "password%}"});

    for (const Spelling &spelling : std::as_const(m_spellings)) {
        m_forms.append({'/' + spelling.username + '/' + spelling.password + '/',
                        '/' + spelling.usernameToken + '/' + spelling.passwordToken + '/'});
        m_forms.append({"username=" + spelling.username + "&password=" + spelling.password,
                        "username=" + spelling.usernameToken + "&password=" + spelling.passwordToken});
    }
}

QString StreamUrlCredentials::toStored(const QString &url) const
{
    QString stored = url;
    for (const Form &form : m_forms) {
        if (stored.contains(form.plain))
            stored.replace(form.plain, form.stored);
    }
    return stored;
}

QString StreamUrlCredentials::fromStored(const QString &url) const
{
    if (!url.contains(tokenPrefix))
        return url;
    QString plain = url;
    for (const Spelling &spelling : m_spellings) {
        plain.replace(spelling.usernameToken, spelling.username);
        plain.replace(spelling.passwordToken, spelling.password);
    }
    return plain;
}
