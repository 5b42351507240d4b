/*
 * Declares the page model that lays one optional scene over the variant handling of its base
 * class. The properties added here share the resultChanged signal because they all depend on
 * m_scene, which only lookUp sets, when its search ends.
 */
#pragma once

#include "models/tpdb_scene.h"
#include "ui/details/variant_detail_controller.h"

#include <optional>

// The adult title page: the copies of one title and its TPDB scene, looked up once.
class AdultDetailController : public VariantDetailController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backgroundUrl READ backgroundUrl NOTIFY resultChanged)
    Q_PROPERTY(QString siteName READ siteName NOTIFY resultChanged)
    Q_PROPERTY(QString year READ year NOTIFY resultChanged)
    Q_PROPERTY(QString description READ description NOTIFY resultChanged)
    // "Performers: " and the first names; empty without performers.
    Q_PROPERTY(QString performersLine READ performersLine NOTIFY resultChanged)
    Q_PROPERTY(QStringList performerChips READ performerChips NOTIFY resultChanged)

public:
    static constexpr int namesInLine = 5;
    // Unlike the line of names, the chips are cut without a sign that more follow: an eleventh
    // performer appears in neither.
    static constexpr int chipCount = 10;

    explicit AdultDetailController(QObject *parent = nullptr);

    // False before the search ends as well as after one that failed or found nothing, so it cannot
    // tell these cases apart.
    bool found() const override { return m_scene.has_value(); }
    QString title() const override;
    QString posterUrl() const override;
    QString backgroundUrl() const;
    QString siteName() const;
    QString year() const;
    QString description() const;
    QString performersLine() const;
    QStringList performerChips() const;
    QString lookupQuery() const override;
    QString matchText() const override;

protected:
    Channel chooseLookupVariant(const QList<Channel> &variants) const override;
    QStringList labelsFor(const QList<Channel> &variants) const override;
    void lookUp(const Channel &lookupVariant) override;

private:
    std::optional<TpdbScene> m_scene;
};
