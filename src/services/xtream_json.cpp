/*
 * Prepares HTTP bodies for simdjson and turns loosely typed JSON values into text. Utf8Body
 * settles the encoding and the padding, either in the response's own buffer or in a copy it owns,
 * and its view is what a parser reads. The textForm overloads then turn single values into
 * QString, for on-demand values and for a parsed tree.
 */
#include "services/xtream_json.h"

#include "utils/app_error.h"

#include <cmath>

namespace {

QString numberText(double number)
{
    // Below 9.0e15, just under 2^53, a double holds each integer exactly, so the cast loses
    // nothing: 12.0 gives "12". The bound also keeps infinity, which equals its own truncation,
    // away from the cast.
    if (std::trunc(number) == number && std::abs(number) < 9.0e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 17);
}

} // namespace

XtreamJson::Utf8Body::Utf8Body(const Http::Response &response)
{
    const QByteArray charset = Http::effectiveCharset(response.contentType, response.body);
    if (!Http::isUtf8(charset)) {
        const QByteArray utf8 = response.text().toUtf8();
        m_copy = simdjson::padded_string(utf8.constData(), size_t(utf8.size()));
        m_view = m_copy;
        return;
    }
    std::string_view bytes(response.body.constData(), size_t(response.body.size()));
    if (!simdjson::validate_utf8(bytes.data(), bytes.size()))
        throw AppException(QStringLiteral("A resposta do servidor não é um texto utf-8 válido."));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // Counts from the first byte after a byte order mark to the end of the allocation. With 1000
    // bytes in a capacity of 1100 and a mark, room is 1097, and 997 plus the padding must fit in
    // it; otherwise a padded copy is made.
    const size_t room = size_t(response.body.capacity()) - (bytes.data() - response.body.constData());
    if (room >= bytes.size() + simdjson::SIMDJSON_PADDING) {
        m_view = simdjson::padded_string_view(bytes.data(), bytes.size(), room);
    } else {
        m_copy = simdjson::padded_string(bytes);
        m_view = m_copy;
    }
}

QString XtreamJson::textForm(simdjson::ondemand::value value)
{
    using simdjson::ondemand::json_type;
    using simdjson::ondemand::number_type;
    switch (value.type()) {
    case json_type::string:
        return text(value.get_string());
    case json_type::number:
        switch (value.get_number_type()) {
        case number_type::signed_integer:
            return QString::number(qint64(value.get_int64()));
        case number_type::unsigned_integer:
            return QString::number(quint64(value.get_uint64()));
        case number_type::floating_point_number:
            return numberText(value.get_double());
        }
        break;
    case json_type::boolean:
        return bool(value.get_bool()) ? QStringLiteral("true") : QStringLiteral("false");
    case json_type::null:
        // Called for its effect: on-demand values are read by advancing through the text, and this
        // steps over the null.
        value.is_null();
        return {};
    case json_type::array:
    case json_type::object:
        break;
    }
    // Arrays and objects keep the server's whitespace here, while the dom overload minifies them.
    return text(simdjson::to_json_string(value));
}

QString XtreamJson::textForm(simdjson::dom::element value)
{
    using simdjson::dom::element_type;
    switch (value.type()) {
    case element_type::STRING:
        return text(value.get_string());
    case element_type::INT64:
        return QString::number(qint64(value.get_int64()));
    case element_type::UINT64:
        return QString::number(quint64(value.get_uint64()));
    case element_type::DOUBLE:
        return numberText(value.get_double());
    case element_type::BOOL:
        return bool(value.get_bool()) ? QStringLiteral("true") : QStringLiteral("false");
    case element_type::NULL_VALUE:
        return {};
    case element_type::ARRAY:
    case element_type::OBJECT:
        break;
    }
    return QString::fromStdString(simdjson::minify(value));
}

void XtreamJson::throwMalformed()
{
    throw AppException(QStringLiteral("A resposta do servidor não é um JSON válido."));
}
