#pragma once

#include "models/channel.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PlaylistProvider;

// What the film and adult detail pages share: the copies of one title, the chosen one, the
// lookup made once with the copy best suited to it, playback of the chosen copy and the stream
// information sheet. Subclasses say which service chooses and labels the copies and do the lookup.
//
// Entries arrive as the list models' maps (Channel::toMap) and leave the same way.
class VariantDetailController : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList variants WRITE setVariants READ variantMaps NOTIFY variantsChanged)
    Q_PROPERTY(PlaylistProvider *provider MEMBER m_provider NOTIFY variantsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
    Q_PROPERTY(QStringList variantLabels READ variantLabels NOTIFY variantsChanged)
    Q_PROPERTY(bool hasVariantChoice READ hasVariantChoice NOTIFY variantsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY resultChanged)
    // What each page makes of its lookup: whether it found the title, the title shown (the found
    // record's, else the chosen copy's name), the poster, and the sheet's search text and match.
    Q_PROPERTY(bool found READ found NOTIFY resultChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY resultChanged)
    Q_PROPERTY(QString lookupQuery READ lookupQuery NOTIFY variantsChanged)
    Q_PROPERTY(QString matchText READ matchText NOTIFY resultChanged)

public:
    explicit VariantDetailController(QObject *parent = nullptr);

    void setVariants(const QVariantList &variants);
    void setVariants(QList<Channel> variants);
    QVariantList variantMaps() const;
    void setProvider(PlaylistProvider *provider) { m_provider = provider; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QString selectedName() const;
    QStringList variantLabels() const { return m_labels; }
    bool hasVariantChoice() const { return m_variants.size() >= 2; }
    bool loading() const { return m_loading; }
    virtual bool found() const = 0;
    virtual QString title() const = 0;
    virtual QString posterUrl() const = 0;
    virtual QString lookupQuery() const = 0;
    virtual QString matchText() const = 0;

    // Runs the lookup once; later calls do nothing.
    Q_INVOKABLE void start();
    // The player's arguments for the chosen copy (Navigation.openPlayer).
    Q_INVOKABLE QVariantMap playArguments() const;
    // The sheet's copy blocks (StreamInfo::variantBlocks), built when the sheet opens.
    Q_INVOKABLE QVariantList streamBlocks() const;
    // Puts the full URL of that copy on the clipboard.
    Q_INVOKABLE void copyUrl(int index) const;

signals:
    void variantsChanged();
    void selectionChanged();
    void resultChanged();
    void titleChanged();

protected:
    virtual Channel chooseLookupVariant(const QList<Channel> &variants) const = 0;
    virtual QStringList labelsFor(const QList<Channel> &variants) const = 0;
    // Starts the lookup; the subclass calls finishLoading() when it ends, whatever its outcome.
    virtual void lookUp(const Channel &lookupVariant) = 0;

    void finishLoading();
    const Channel &lookupVariant() const { return m_lookupVariant; }
    const Channel *selected() const;

private:
    QList<Channel> m_variants;
    QStringList m_labels;
    Channel m_lookupVariant;
    PlaylistProvider *m_provider = nullptr;
    int m_selectedIndex = 0;
    bool m_loading = true;
    bool m_started = false;
};
