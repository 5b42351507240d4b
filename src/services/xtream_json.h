#pragma once

#include "services/net/http_client.h"

#include <QString>
#include <simdjson.h>

// simdjson reading shared by the Xtream answer parsers. Internal to the service: the header pulls in
// simdjson, which only the core library links.
namespace XtreamJson {

// The body as UTF-8 JSON text in simdjson's padded form, decoded by its declared charset first when
// that is not UTF-8. A UTF-8 body with room behind it is read where it lies; the response must
// outlive the view. Throws AppException for bytes invalid in their charset.
class Utf8Body
{
public:
    explicit Utf8Body(const Http::Response &response);
    simdjson::padded_string_view view() const { return m_view; }

private:
    simdjson::padded_string m_copy;
    simdjson::padded_string_view m_view;
};

// The text form the loosely typed answers need: texts as they are, integral numbers without a
// fraction, booleans as "true"/"false", null as the empty text (null counts as absent), arrays and
// objects as their JSON text.
QString textForm(simdjson::ondemand::value value);
QString textForm(simdjson::dom::element value);

inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

[[noreturn]] void throwMalformed();

} // namespace XtreamJson
