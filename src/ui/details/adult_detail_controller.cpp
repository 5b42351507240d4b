/*
 * Supplies the texts and images of one adult title's page from a scene search on the name of the
 * chosen variant. The getters read m_scene and fall back to the catalogue entry or to empty text,
 * so they can be called before the search ends as well as after it.
 */
#include "ui/details/adult_detail_controller.h"

#include "services/tpdb_service.h"
#include "ui/details/lookup_outcome.h"

#include <QPointer>

AdultDetailController::AdultDetailController(QObject *parent)
    : VariantDetailController(parent)
{
}

Channel AdultDetailController::chooseLookupVariant(const QList<Channel> &variants) const
{
    return TpdbService::bestChannelForLookup(variants);
}

QStringList AdultDetailController::labelsFor(const QList<Channel> &variants) const
{
    return TpdbService::buildVariantLabels(variants);
}

// The result may arrive after the page is closed, hence the weak pointer. A failed search arrives
// as an empty optional, so finishLoading is reached in that case too.
void AdultDetailController::lookUp(const Channel &lookupVariant)
{
    auto search = TpdbService::searchContent(lookupVariant.name);
    QPointer<AdultDetailController> self(this);
    resultOrEmpty(std::move(search)).then([self](std::optional<TpdbScene> scene) {
        if (!self)
            return;
        // The scene is stored before finishLoading, so whoever reads the page from then on sees
        // the result.
        self->m_scene = std::move(scene);
        self->finishLoading();
    });
}

QString AdultDetailController::title() const
{
    return m_scene ? m_scene->title : selectedName();
}

QString AdultDetailController::posterUrl() const
{
    const QString poster = m_scene ? m_scene->posterUrl.value_or(QString()) : QString();
    // An empty poster text counts as missing, just like an absent one, and the logo of the
    // looked-up variant takes its place.
    return poster.isEmpty() ? lookupVariant().logoUrl.value_or(QString()) : poster;
}

QString AdultDetailController::backgroundUrl() const
{
    const QString background = m_scene ? m_scene->backgroundUrl.value_or(QString()) : QString();
    // The order of preference is scene background, scene poster, catalogue logo.
    return background.isEmpty() ? posterUrl() : background;
}

QString AdultDetailController::siteName() const
{
    return m_scene ? m_scene->siteName.value_or(QString()) : QString();
}

QString AdultDetailController::year() const
{
    return m_scene ? m_scene->year() : QString();
}

QString AdultDetailController::description() const
{
    return m_scene ? m_scene->description.value_or(QString()) : QString();
}

QString AdultDetailController::performersLine() const
{
    if (!m_scene || m_scene->performers.isEmpty())
        return {};
    const QStringList &names = m_scene->performers;
    QString line = QStringLiteral("Performers: ") + names.mid(0, namesInLine).join(QStringLiteral(", "));
    // Seven performers give five names and "..."; exactly five give no dots.
    if (names.size() > namesInLine)
        line += QStringLiteral("...");
    return line;
}

QStringList AdultDetailController::performerChips() const
{
    return m_scene ? m_scene->performers.mid(0, chipCount) : QStringList();
}

QString AdultDetailController::lookupQuery() const
{
    return QLatin1Char('"') + TpdbService::cleanTitle(lookupVariant().name) + QLatin1Char('"');
}

QString AdultDetailController::matchText() const
{
    if (!m_scene)
        return {};
    const QString site = siteName();
    // The two-argument arg replaces both places in one pass, so a "%2" inside a title is left
    // alone.
    return site.isEmpty() ? m_scene->title : QStringLiteral("%1 (%2)").arg(m_scene->title, site);
}
