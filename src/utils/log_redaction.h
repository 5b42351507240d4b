#pragma once

#include <QString>

// Log lines keep where a request went but never what it carried: every URL in the text is cut to
// its scheme, host and port (stream URLs hold the account's user name and password in their path).
QString redactUrls(const QString &text);

namespace LogRedaction {

// Remembers an account's user name or password (and its percent-encoded form) so that no log line
// shows it. Texts shorter than three characters are redacted only inside URLs and stream paths,
// where they cannot be told apart from ordinary words otherwise. Thread-safe.
void addSecret(const QString &secret);

// The line with URLs cut as redactUrls does, stream paths without a scheme
// ("/live/USER/PASS/1.ts", "127.0.0.1:8080/movie/...") and credential query values cut, and every
// remembered secret replaced by "…".
QString redact(const QString &line);

// Routes every Qt log message of the process through redact before the handler that was in place.
void installMessageHandler();

} // namespace LogRedaction
