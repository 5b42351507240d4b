#pragma once

#include <QList>
#include <QString>

// Stream URLs carry the account's user name and password ("/live/USER/PASS/1.ts",
// "?username=USER&password=PASS&..."). The database keeps them with placeholders in those places,
// so the file never holds the password; reading puts the account's credentials back. The plain,
// the fully percent-encoded and the Xtream client's own path and query spellings are recognised; a
// URL in another form is kept as it is, and a URL without placeholders (rows written before) reads
// unchanged.
class StreamUrlCredentials
{
public:
    StreamUrlCredentials(const QString &username, const QString &password);

    QString toStored(const QString &url) const;
    QString fromStored(const QString &url) const;

private:
    struct Replacement
    {
        QString plain;
        QString stored;
    };

    QList<Replacement> m_tokens; // a token and the value it stands for
    QList<Replacement> m_forms; // the places where credentials appear, with and without them
};
