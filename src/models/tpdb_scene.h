#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// One scene found in the TPDB scene database for an adult title.
struct TpdbScene
{
    QString title; // empty when the answer has none
    std::optional<QString> description;
    std::optional<QString> date; // as TPDB gives it, beginning with the four-digit year
    std::optional<QString> siteName;
    std::optional<QString> posterUrl;
    std::optional<QString> backgroundUrl;
    QStringList performers; // in answer order, empty names dropped

    // The first four characters of the date, or empty.
    QString year() const;

    // A scene object of the search answer. None when a field has another JSON type than the one
    // the answer format gives it (null counts as absent).
    static std::optional<TpdbScene> fromJson(const QJsonObject &scene);

    friend bool operator==(const TpdbScene &, const TpdbScene &) = default;
};
