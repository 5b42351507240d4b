/*
 * Serves canned TV guide pages and logo images. The channel handler takes the id from the last
 * path segment, counts the request and picks one of two layouts, both built from the same entry
 * builder and page wrapper. The counts live in a hash that the page handler writes and the admin
 * route reads, so a test can check how many pages a client really fetched.
 */
#include "guide_site.h"

#include "demo_routes.h"
#include "solid_png.h"

#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <memory>

namespace {

// Indexed by hour modulo 8, so each title turns up three times in a 24-hour page.
const char *const slotProgrammes[]
    = {"Madrugada Esportiva", "Reprise: Grandes Jogos", "Programa de Pesca", "Bom Dia Esporte",
       "Futebol ao Vivo",     "Resenha do Dia",         "Gols da Rodada",    "Sessão de Cinema"};

// Titles go into the HTML unescaped, which is why ampersands are already written as entities here.
// An unknown id gets a generic title that contains the id.
QString onAirTitle(const QString &id)
{
    static const QHash<QString, QString> known {
        {"GRD", "Jornal Nacional"},         {"GLN", "Jornal das Dez"},
        {"SBT", "Programa do Ratinho"},     {"REC", "Cidade Alerta"},
        {"BAN", "Jornal da Band"},          {"MDO", "Crimes &amp; Castigos"},
        {"SPO", "Redação SporTV"},          {"ESP", "SportsCenter"},
        {"TNT", "Velozes &amp; Furiosos"},  {"CUL", "Roda Viva"},
        {"DIS", "Mestres da Sobrevivência"}};
    return known.value(id, QStringLiteral("Programação ao vivo (%1)").arg(id));
}

// The two-argument arg() replaces both places in one pass, so a percent sign in the title is not
// expanded again.
QString programmeEntry(const QString &title, const QString &extra = {})
{
    return QStringLiteral(
               "<li class=\"programa\"><a href=\"#\" title=\"%1\"><h2>%1</h2></a>"
               "<p class=\"sinopse\">Sinopse de demonstração do programa, com detalhes do episódio "
               "e do elenco.</p>%2</li>\n")
        .arg(title, extra);
}

QString page(const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"pt-BR\"><head>"
               "<title>Programação</title></head><body><ul class=\"grade\">\n%1</ul></body></html>\n")
        .arg(body);
}

// The on-air programme sits between two unmarked entries, and the AO VIVO span is what tells it
// apart.
QString onAirPage(const QString &id)
{
    return page(programmeEntry(QStringLiteral("Telejornal da Manhã"))
                + programmeEntry(onAirTitle(id), QStringLiteral("<span class=\"noar\">AO VIVO</span>"))
                + programmeEntry(QStringLiteral("Filme da Noite")));
}

QString timeSlotPage()
{
    QString body;
    for (int hour = 0; hour < 24; ++hour) {
        const QString title = QStringLiteral("%1 (%2h)")
                                  .arg(QString::fromUtf8(slotProgrammes[hour % std::size(slotProgrammes)]))
                                  .arg(hour);
        // The slot is padded to two digits while the title is not: hour 9 gives "Reprise: Grandes
        // Jogos (9h)" at "09:00".
        body += programmeEntry(
            title,
            QStringLiteral("<div class=\"lileft time\">%1:00</div>").arg(hour, 2, 10, QLatin1Char('0')));
    }
    return page(body);
}

Reply channelPage(const QString &id)
{
    // The empty check must come first, because back() needs at least one character.
    if (!id.isEmpty() && id.back().isDigit())
        return Reply {200, "text/html", timeSlotPage().toLatin1()};
    return Reply {200, "text/html; charset=utf-8", onAirPage(id).toUtf8()};
}

} // namespace

void addGuideSiteRoutes(QHttpServer &server)
{
    // Shared ownership keeps the counts alive in both handlers after this function returns.
    auto requests = std::make_shared<QHash<QString, int>>();

    addPrefixRoute(server, QStringLiteral("/guia/programacao/canal/"),
                   [requests](const QHttpServerRequest &request) {
                       const QString id = request.url().fileName();
                       ++(*requests)[id];
                       return channelPage(id);
                   });
    addPrefixRoute(server, QStringLiteral("/guia/assets/logos/"), [](const QHttpServerRequest &request) {
        const QString file = request.url().fileName();
        if (!file.endsWith(QLatin1String(".png")))
            return Reply::plain(404);
        // "grd.png" loses its four-character ending and becomes "GRD".
        return Reply {200, "image/png", solidPng(file.chopped(4).toUpper())};
    });
    server.route(QStringLiteral("/__admin/guide/requests/<arg>"),
                 [requests](const QString &id) { return QString::number(requests->value(id)); });
}
