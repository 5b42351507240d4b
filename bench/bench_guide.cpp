// The guide page scrapers against pages of the same size: an ordinary schedule and a hostile page of
// tags that never close. Both are compared with a plain scan of the page for a marker (the floor);
// a pattern search, as the scrapers once were, is timed on a tenth of the hostile page for contrast.
#include "services/guide_page.h"
#include "support/bench_support.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

constexpr int runs = 5;

template<typename Fn> double medianMs(Fn &&fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(Bench::timeMs(fn));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString ordinaryPage(qsizetype size)
{
    QString page;
    for (int slot = 0; page.size() < size; ++slot)
        page += QStringLiteral("<li><a href=\"/programa/%1\" title=\"Programa %1\">Programa %1</a>"
                               "<div data-id=\"%1\" class=\"lileft time\">%2:%3</div></li>\n")
                    .arg(slot)
                    .arg((slot / 2) % 24, 2, 10, QLatin1Char('0'))
                    .arg((slot % 2) * 30, 2, 10, QLatin1Char('0'));
    return page;
}

QString hostilePage(int repetitions)
{
    return QStringLiteral("<div class=\"lileft time\"").repeated(repetitions) + u'>';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString hostile = hostilePage(27000);
    const QString ordinary = ordinaryPage(hostile.size());
    // 23:59 at the guide (UTC-3): every slot of the page has started, so the walk reads the whole page.
    const QDateTime now(QDate(2026, 2, 1), QTime(2, 59), Qt::UTC);
    std::printf("pages of %lld characters, median of %d runs\n", static_cast<long long>(hostile.size()),
                runs);

    qsizetype sink = 0;
    const double floor = medianMs([&] { sink += hostile.indexOf(QLatin1String("class=\"noar\"")); });
    const double onOrdinary
        = medianMs([&] { sink += GuidePage::findOnAir(ordinary, now).value_or(QString()).size(); });
    const double onHostile
        = medianMs([&] { sink += GuidePage::findOnAir(hostile, now).value_or(QString()).size(); });
    const QString tenth = hostilePage(2700);
    static const QRegularExpression timeSlot(
        QStringLiteral("<div[^>]*class=\"lileft time\"[^>]*>(\\d{1,2}):(\\d{2})</div>"));
    const double pattern = Bench::timeMs([&] { sink += timeSlot.match(tenth).capturedStart(); });

    Bench::print("floor: scan of the page for a marker", floor, "ms");
    Bench::print("scrape an ordinary schedule page", onOrdinary, "ms");
    Bench::print("scrape a page of unclosed tags", onHostile, "ms");
    Bench::print("unclosed tags / floor", onHostile / std::max(floor, 1e-3), "x");
    Bench::print("pattern search, a tenth of the unclosed tags", pattern, "ms");
    std::printf("(sink %lld)\n", static_cast<long long>(sink));
    return 0;
}
