#pragma once

#include "demo_routes.h"

#include <QString>

// The answers of the "php" account: a small catalogue written the way real reseller panels write
// it. PHP sends an empty map as [] and a map keyed 0..n-1 as a list, field types drift (numbers
// where texts belong and back), null stands for a missing value, and every page is UTF-8 served as
// "text/html" without a charset (some with a byte-order mark).
namespace QuirkyPanel {

inline constexpr auto kUsername = "php";
inline constexpr auto kPassword = "demo123";

// The answer to a player_api.php request of this account; action empty for the login.
Reply answer(const QString &action, const QString &seriesId);

} // namespace QuirkyPanel
