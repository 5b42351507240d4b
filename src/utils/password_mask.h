#pragma once

#include <QString>

// The URL with every occurrence of the account password replaced by asterisks, in whichever
// spelling the URL holds it: as typed, percent-encoded (either hex case), or any mix of both, with
// "+" for a space. An empty password leaves the URL as it is.
QString maskPassword(const QString &url, const QString &password);
