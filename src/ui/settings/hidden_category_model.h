#pragma once

#include "providers/playlist_provider.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One tab of the hidden-categories screen: every group of one content type with whether it is
// hidden. It follows the catalogue state; a toggle goes to the catalogue state under the group's
// full name.
class HiddenCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    // "live", "movie" or "series".
    Q_PROPERTY(QString contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY groupsChanged)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY hiddenChanged)
    // Empty when nothing is hidden.
    Q_PROPERTY(QString bandText READ bandText NOTIFY hiddenChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, DisplayNameRole, HiddenRole };

    using QAbstractListModel::QAbstractListModel;

    PlaylistProvider *provider() const { return m_provider; }
    void setProvider(PlaylistProvider *provider);
    QString contentType() const { return m_contentType; }
    void setContentType(const QString &contentType);
    int hiddenCount() const;
    QString bandText() const;

    Q_INVOKABLE void toggle(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void providerChanged();
    void contentTypeChanged();
    void groupsChanged();
    void hiddenChanged();

private:
    void refresh();
    QStringList currentGroups();
    bool isHidden(const QString &group) const;

    QPointer<PlaylistProvider> m_provider;
    QString m_contentType;
    QStringList m_groups;
    QList<bool> m_hidden;
    // The list the film and series groups were worked out from: they change only with it.
    ChannelList m_groupsSource;
};
