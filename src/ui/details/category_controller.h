#pragma once

#include "providers/channel_list.h"
#include "ui/details/title_groups.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class PlaylistProvider;

// The category screen: every title of one category as a grid of posters, with the adult filters.
// The titles are grouped (and their filter tags read) on a worker when the screen opens; choosing
// filters only keeps or drops groups. The model's rows are the titles shown.
class CategoryController : public InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider MEMBER m_provider NOTIFY sourceChanged)
    Q_PROPERTY(QString categoryName MEMBER m_categoryName NOTIFY sourceChanged)
    // "live", "movie" or "series": which of the catalogue's lists the category is taken from.
    Q_PROPERTY(QString contentType MEMBER m_contentType NOTIFY sourceChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY shownChanged)
    Q_PROPERTY(int count READ count NOTIFY shownChanged)
    // "1 título", "2 títulos".
    Q_PROPERTY(QString countText READ countText NOTIFY shownChanged)
    Q_PROPERTY(bool isAdult READ isAdult NOTIFY sourceChanged)
    // How many filter options are chosen, over all sections.
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY shownChanged)

public:
    static constexpr int columns = 7;

    using Groups = std::shared_ptr<const QList<TitleGroup>>;

    explicit CategoryController(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loading() const { return m_loading; }
    int count() const { return int(m_shown.size()); }
    QString countText() const;
    bool isAdult() const;
    int selectionCount() const { return m_selection.count(); }
    const FilterSelection &selection() const { return m_selection; }
    // Every title of the category, and those the filters keep.
    Groups allGroups() const { return m_groups; }
    Groups shownGroups() const;

    // Takes the category's entries from the provider and groups them on a worker.
    Q_INVOKABLE void start();
    // The same with the entries given (all of one content type): a list of entry maps, or a
    // catalogue list handed over whole (ChannelList). False, starting nothing, when none are given.
    Q_INVOKABLE bool startWithEntries(const QVariant &entries);
    void start(QList<Channel> entries);
    void start(ChannelList entries);
    // Shows the titles the selection keeps, picked on a worker; selectionCount follows at once.
    void applySelection(FilterSelection selection);

    // What a title opens: {kind: "series" | "adult" | "movie" | "live", channel, variants} with the
    // entries as maps; empty for an index that is not shown (a stale focus after a filter).
    Q_INVOKABLE QVariantMap openTarget(int index) const;

    // The grid's key rule: {accepted, index} for a key press on the cell at index of count cells.
    Q_INVOKABLE static QVariantMap gridKey(int key, int index, int count);
    // The grid's scroll position showing the row of index, for a grid width and its scroll extent.
    Q_INVOKABLE static double scrollOffset(int index, double gridWidth, double maxOffset);

signals:
    void sourceChanged();
    void shownChanged();

private:
    void groupOnWorker(std::function<QList<Channel>()> entries);
    void show(QList<TitleGroup> shown);

    PlaylistProvider *m_provider = nullptr;
    QString m_categoryName;
    QString m_contentType;
    // The entries given come from an adult group: a home page names its categories without the
    // group's prefix, which may be the only adult word in it ("XXX | Amadoras" is shown as
    // "Amadoras").
    bool m_adultGroup = false;
    Groups m_groups = std::make_shared<const QList<TitleGroup>>();
    QList<TitleGroup> m_shown;
    FilterSelection m_selection;
    quint64 m_generation = 0;
    bool m_loading = true;
};
