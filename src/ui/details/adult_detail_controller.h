#pragma once

#include "models/tpdb_scene.h"
#include "ui/details/variant_detail_controller.h"

#include <optional>

// The adult title page: the copies of one title and its TPDB scene, looked up once.
class AdultDetailController : public VariantDetailController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool found READ found NOTIFY resultChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY resultChanged)
    Q_PROPERTY(QString backgroundUrl READ backgroundUrl NOTIFY resultChanged)
    Q_PROPERTY(QString siteName READ siteName NOTIFY resultChanged)
    Q_PROPERTY(QString year READ year NOTIFY resultChanged)
    Q_PROPERTY(QString description READ description NOTIFY resultChanged)
    // "Performers: " and the first names; empty without performers.
    Q_PROPERTY(QString performersLine READ performersLine NOTIFY resultChanged)
    Q_PROPERTY(QStringList performerChips READ performerChips NOTIFY resultChanged)
    // The sheet's "Busca TPDB" and "TPDB encontrado" values.
    Q_PROPERTY(QString lookupQuery READ lookupQuery NOTIFY variantsChanged)
    Q_PROPERTY(QString matchText READ matchText NOTIFY resultChanged)

public:
    static constexpr int namesInLine = 5;
    static constexpr int chipCount = 10;

    explicit AdultDetailController(QObject *parent = nullptr);

    bool found() const { return m_scene.has_value(); }
    QString title() const;
    QString posterUrl() const;
    QString backgroundUrl() const;
    QString siteName() const;
    QString year() const;
    QString description() const;
    QString performersLine() const;
    QStringList performerChips() const;
    QString lookupQuery() const;
    QString matchText() const;

signals:
    void titleChanged();

protected:
    Channel chooseLookupVariant(const QList<Channel> &variants) const override;
    QStringList labelsFor(const QList<Channel> &variants) const override;
    void lookUp(const Channel &lookupVariant) override;

private:
    std::optional<TpdbScene> m_scene;
};
