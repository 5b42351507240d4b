/*
 * A value type for one actor, read from JSON and exposed to QML through constant properties. An
 * absent character stays distinct in C++ but reaches QML as empty text.
 */
#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// One actor of a film's cast.
struct TmdbCastMember
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString character READ characterText CONSTANT)
    Q_PROPERTY(QString profileUrl READ profileUrl CONSTANT)

public:
    QString name; // empty when absent
    std::optional<QString> character;
    std::optional<QString> profilePath;
    // Kept in each entry so that profileUrl needs no outside state.
    QString imageBaseUrl;

    // Empty text without a picture.
    QString profileUrl() const;
    QString characterText() const { return character.value_or(QString()); }

    static TmdbCastMember fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbCastMember &, const TmdbCastMember &) = default;
};
