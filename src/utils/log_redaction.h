#pragma once

#include <QString>

// Log lines keep where a request went but never what it carried: every URL in the text is cut to
// its scheme, host and port (stream URLs hold the account's user name and password in their path).
QString redactUrls(const QString &text);
