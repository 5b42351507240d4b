/*
 * Holds the copies of one title, keeps track of the chosen one and starts a single lookup.
 * setVariants() settles the labels and the lookup copy, start() hands that copy to the subclass's
 * lookUp(), and finishLoading() announces the result. Choosing another copy afterwards changes
 * what is selected and played, not what was looked up.
 */
#include "ui/details/variant_detail_controller.h"

#include "providers/playlist_provider.h"
#include "ui/details/stream_info.h"

#include <QClipboard>
#include <QGuiApplication>

VariantDetailController::VariantDetailController(QObject *parent)
    : QObject(parent)
{
    // The title comes from the found record or else from the chosen copy, so a change of either
    // must announce it.
    connect(this, &VariantDetailController::selectionChanged, this, &VariantDetailController::titleChanged);
    connect(this, &VariantDetailController::resultChanged, this, &VariantDetailController::titleChanged);
}

void VariantDetailController::setVariants(const QVariantList &variants)
{
    QList<Channel> entries;
    entries.reserve(variants.size());
    for (const QVariant &variant : variants)
        entries.append(Channel::fromScriptMap(variant.toMap()));
    setVariants(std::move(entries));
}

void VariantDetailController::setVariants(QList<Channel> variants)
{
    m_variants = std::move(variants);
    // The subclass is not asked about an empty list, so labelsFor() and chooseLookupVariant() can
    // count on at least one copy here.
    m_labels = m_variants.isEmpty() ? QStringList() : labelsFor(m_variants);
    m_lookupVariant = m_variants.isEmpty() ? Channel() : chooseLookupVariant(m_variants);
    m_selectedIndex = 0;
    emit variantsChanged();
    emit selectionChanged();
    emit resultChanged();
}

QVariantList VariantDetailController::variantMaps() const
{
    QVariantList maps;
    maps.reserve(m_variants.size());
    for (const Channel &entry : m_variants)
        maps.append(entry.toMap());
    return maps;
}

void VariantDetailController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_variants.size() || index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectionChanged();
}

QString VariantDetailController::selectedName() const
{
    const Channel *entry = selected();
    return entry ? entry->name : QString();
}

// Null only for an empty list, as setVariants() resets the index to 0 and setSelectedIndex() keeps
// it in range. The pointer leads into m_variants and is good until the list is replaced.
const Channel *VariantDetailController::selected() const
{
    return m_selectedIndex < m_variants.size() ? &m_variants.at(m_selectedIndex) : nullptr;
}

void VariantDetailController::start()
{
    if (m_started)
        return;
    m_started = true;
    // With nothing to look up, the page still has to leave its loading state.
    if (m_variants.isEmpty()) {
        finishLoading();
        return;
    }
    lookUp(m_lookupVariant);
}

void VariantDetailController::finishLoading()
{
    m_loading = false;
    emit resultChanged();
}

QVariantMap VariantDetailController::playArguments() const
{
    const Channel *entry = selected();
    if (!entry)
        return {};
    return QVariantMap {
        {"channel", entry->toMap()},
        {"variants", hasVariantChoice() ? variantMaps() : QVariantList()},
        {"variantIndex", m_selectedIndex},
        {"seasonNumber", 1},
        {"episodeIndex", 0},
    };
}

QVariantList VariantDetailController::streamBlocks() const
{
    const QString password
        = m_provider && m_provider->currentPlaylist() ? m_provider->currentPlaylist()->password : QString();
    return StreamInfo::variantBlocks(m_variants, m_labels, m_selectedIndex, password);
}

void VariantDetailController::copyUrl(int index) const
{
    if (index >= 0 && index < m_variants.size())
        QGuiApplication::clipboard()->setText(m_variants.at(index).streamUrl);
}
