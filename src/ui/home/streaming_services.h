#pragma once

#include "ui/home/home_categories.h"
#include "ui/home/poster_group_model.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The streaming services a catalogue files titles under ('NETFLIX', 'FILMES | DISNEY+', 'Séries HBO
// Max' ...), recognised by keywords in the category names.
namespace StreamingServices {

struct Service
{
    QString id;
    QString name;
    // Inside the program's resources ("assets/images/streamings/netflix.png").
    QString logo;
    // Lower case, without spaces.
    QStringList keywords;
    // The single colour the logo is painted in; empty to keep the logo's own colours.
    QString tint;
};

// The known services, in display order.
const QList<Service> &all();

// A category name as matched against the keywords: lower case, "+" as "plus", without white space,
// "-" and "_" ('Disney+' -> 'disneyplus').
QString normalize(const QString &categoryName);

struct Available
{
    Service service;
    QList<Channel> films;
    QList<Channel> series;
};

// The services with at least one film or series: each collects, in map order, every category whose
// normalised name contains one of its keywords.
QList<Available> available(const HomeCategories::CategoryMap &movies,
                           const HomeCategories::CategoryMap &series);

} // namespace StreamingServices

// One service's films and series, as posters, for its content screen.
class StreamingContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StreamingServiceModel.content().")
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString logo MEMBER m_logo CONSTANT)
    Q_PROPERTY(QString tint MEMBER m_tint CONSTANT)
    Q_PROPERTY(PosterGroupModel *films MEMBER m_films CONSTANT)
    Q_PROPERTY(PosterGroupModel *series MEMBER m_series CONSTANT)

public:
    explicit StreamingContent(const StreamingServices::Available &service);

private:
    QString m_name;
    QString m_logo;
    QString m_tint;
    PosterGroupModel *m_films;
    PosterGroupModel *m_series;
};

// The start page's streaming row: the available services, recomputed only for other maps.
class StreamingServiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HomeTabController.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, LogoRole, TintRole };

    using QAbstractListModel::QAbstractListModel;

    void setMaps(HomeCategories::SharedHomeMaps maps);
    int count() const { return int(m_available.size()); }
    // The content screen's data for service index (the caller owns it); null out of range.
    Q_INVOKABLE StreamingContent *content(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    HomeCategories::SharedHomeMaps m_maps;
    QList<StreamingServices::Available> m_available;
};
