#pragma once

#include <QLoggingCategory>

// The media module's own lines, and libVLC's log (quiet below warnings unless enabled by a rule such as
// QT_LOGGING_RULES="tuvora.libvlc.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcLibVlc)
