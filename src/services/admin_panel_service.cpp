/*
 * Talks to the provider panel through HTTP coroutines and keeps what it learns in one process-wide
 * state. setToken has to run before the first request, because the token is read as each request
 * is built. fetchConfig stores the server list and renewal message that the getters later hand
 * out. The logo functions all build their path from the same folder and base name, so download,
 * lookup and removal agree on the file. The state has no lock, so its users must stay on one
 * thread.
 */
#include "services/admin_panel_service.h"

#include "app/app_config.h"
#include "services/device_service.h"
#include "services/net/http_client.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPanel, "tuvora.panel")

using namespace std::chrono_literals;

namespace {

// An empty member means "not set": the getters for servers and folder then fall back to the
// profile and to the system's documents location.
struct PanelState
{
    QString token;
    QList<DnsEntry> lastDnsEntries;
    QString renewalMessage;
    QString documentsFolder;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// files are initialised.
PanelState &state()
{
    static PanelState instance;
    return instance;
}

// Ends in the dot, so an extension is appended without one: "png" gives "provider_logo.png".
const QString logoBaseName = QStringLiteral("provider_logo.");

// Reads the token when called, so a new token applies from the next request on. Content-Type is
// added only for requests that carry a JSON body.
Http::Headers headers(bool jsonBody = false)
{
    Http::Headers result;
    result.append(qMakePair(QByteArray("Authorization"), "Bearer " + state().token.toUtf8()));
    result.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    if (jsonBody)
        result.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return result;
}

QUrl panelUrl(const QString &path)
{
    return QUrl(AdminPanelService::baseUrl() + path);
}

// Valid JSON whose top level is an array counts as malformed too, since callers look members up by
// name.
std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A text member: absent gives the fallback, any other type makes the answer invalid.
// A text member; absent or null (a panel's way of leaving it out) gives none, another type makes the
// whole answer invalid.
std::optional<QString> textMember(const QJsonObject &json, const QString &key, bool &valid)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString()) {
        // The flag is only ever lowered here, so a caller can pass the same one to several calls
        // and check it once at the end.
        valid = false;
        return std::nullopt;
    }
    return value.toString();
}

QString logoPath(const QString &extension)
{
    return QDir(AdminPanelService::documentsFolder()).filePath(logoBaseName + extension);
}

// The parameters are taken by value so that they live in the coroutine's frame while the request
// is pending. An error status is logged like a success, and an exception from the request ends in
// the log, so the caller can't tell whether the post arrived.
QCoro::Task<> postJson(QString path, QJsonObject body, std::chrono::milliseconds timeout)
{
    try {
        const auto response = co_await Http::post(
            panelUrl(path), QJsonDocument(body).toJson(QJsonDocument::Compact), headers(true), timeout);
        qCDebug(lcPanel).noquote() << "[AdminPanelService]" << path << "answered" << response.status;
    } catch (const std::exception &error) {
        qCDebug(lcPanel).noquote() << "[AdminPanelService]" << path << "failed:" << error.what();
    }
}

} // namespace

std::optional<AdminPanelConfig> AdminPanelConfig::fromJson(const QJsonObject &json)
{
    // Compares with the JSON value true, so a missing member, 1 or "true" is refused.
    if (json.value(QStringLiteral("success")) != QJsonValue(true))
        return std::nullopt;
    bool valid = true;
    AdminPanelConfig config;
    const QJsonValue dns = json.value(QStringLiteral("dnsEntries"));
    // A missing or null list is accepted and leaves dnsEntries empty, while one bad entry rejects
    // the whole configuration rather than giving a shortened list.
    if (!dns.isUndefined() && !dns.isNull()) {
        if (!dns.isArray())
            return std::nullopt;
        for (const QJsonValue &item : dns.toArray()) {
            if (!item.isObject())
                return std::nullopt;
            try {
                config.dnsEntries.append(DnsEntry::fromJson(item.toObject()));
            } catch (const AppException &) {
                return std::nullopt;
            }
        }
    }
    config.tmdbApiKey = textMember(json, QStringLiteral("tmdbApiKey"), valid).value_or(QString());
    config.tpdbApiKey = textMember(json, QStringLiteral("tpdbApiKey"), valid).value_or(QString());
    config.logoUrl = textMember(json, QStringLiteral("logoUrl"), valid);
    config.renewalMessage = textMember(json, QStringLiteral("renewalMessage"), valid).value_or(QString());
    // The value is dropped; the call is there for its type check, so a number in "clientName"
    // still makes the answer invalid.
    textMember(json, QStringLiteral("clientName"), valid);
    if (!valid)
        return std::nullopt;
    return config;
}

void AdminPanelService::setToken(const QString &token)
{
    state().token = token;
}

QString AdminPanelService::baseUrl()
{
    QString url = AppConfig::current().panelBaseUrl;
    // The paths added later start with "/", so every trailing slash has to go: "host//" becomes
    // "host", and "/api/config" then joins with a single slash.
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

QCoro::Task<std::optional<AdminPanelConfig>> AdminPanelService::fetchConfig()
{
    try {
        const auto response = co_await Http::get(panelUrl(QStringLiteral("/api/config")), headers(), 10s);
        if (response.status != 200) {
            qCDebug(lcPanel).noquote() << "[AdminPanelService] Config unavailable: HTTP" << response.status;
            co_return std::nullopt;
        }
        const auto json = jsonObject(response.body);
        // A body that is not a JSON object and an object that fromJson refuses both end up as
        // none, and share the log line below.
        const auto config = json ? AdminPanelConfig::fromJson(*json) : std::nullopt;
        if (!config) {
            qCDebug(lcPanel).noquote() << "[AdminPanelService] Config answer malformed";
            co_return std::nullopt;
        }
        // An empty list leaves the earlier one in the state, so effectiveDnsEntries keeps offering
        // the last known servers. The returned configuration still shows the empty list.
        if (!config->dnsEntries.isEmpty())
            state().lastDnsEntries = config->dnsEntries;
        setRenewalMessage(config->renewalMessage);
        co_return config;
    } catch (const std::exception &error) {
        qCDebug(lcPanel).noquote() << "[AdminPanelService] Config request failed:" << error.what();
        co_return std::nullopt;
    }
}

QList<DnsEntry> AdminPanelService::effectiveDnsEntries()
{
    if (!state().lastDnsEntries.isEmpty())
        return state().lastDnsEntries;
    return AppConfig::current().profile.dnsEntries;
}

QList<DnsEntry> AdminPanelService::lastDnsEntries()
{
    return state().lastDnsEntries;
}

QString AdminPanelService::renewalMessage()
{
    return state().renewalMessage;
}

void AdminPanelService::setRenewalMessage(const QString &message)
{
    // An empty message is ignored, so a stored one can be replaced but is cleared only by reset.
    if (!message.isEmpty())
        state().renewalMessage = message;
}

void AdminPanelService::setDocumentsFolder(const QString &folder)
{
    state().documentsFolder = folder;
}

QString AdminPanelService::documentsFolder()
{
    if (!state().documentsFolder.isEmpty())
        return state().documentsFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {

// Whether bytes are a picture in one of the logo formats, by their signature. The core library has
// no image decoders; the signature already tells a logo from an error page or a stray document.
bool isPicture(const QByteArray &body)
{
    if (body.startsWith("\x89PNG\r\n\x1a\n") || body.startsWith("\xFF\xD8\xFF"))
        return true;
    // RIFF also wraps sound and video files, so bytes 8 to 11 must name the format. For a shorter
    // body mid() gives fewer bytes and the comparison fails.
    if (body.startsWith("RIFF") && body.mid(8, 4) == "WEBP")
        return true;
    // SVG is text: an XML prologue or comments may come before the root element.
    const QByteArray head = body.left(4096).trimmed();
    // Only the first 4096 bytes are searched, so the root element must begin within them. The
    // leading angle bracket rules out plain text that merely mentions an svg tag.
    return head.startsWith('<') && head.contains("<svg");
}

} // namespace

// The order matters to getCachedLogo, which returns the first file it finds. The download and
// clearCachedLogo go through the same list to delete files.
const QStringList &AdminPanelService::knownLogoExtensions()
{
    static const QStringList extensions
        = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp"),
           QStringLiteral("svg")};
    return extensions;
}

QString AdminPanelService::logoExtension(const QUrl &url)
{
    // The extension becomes part of a file name: anything but a short run of letters and digits
    // (a "/", "..", a drive letter) could steer the write outside the documents folder.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString path = url.path();
    // The last dot may belong to a folder: "/v1.2/logo" gives "2/logo", which the pattern refuses
    // because of the slash, so the result is "png".
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return QStringLiteral("png");
    QString extension = path.mid(dot + 1).toLower();
    // The real query is not part of path(), but an encoded question mark is decoded there:
    // "logo.webp%3Fv=2" gives "webp?v=2", cut here to "webp".
    extension = extension.section(u'?', 0, 0).section(u'#', 0, 0);
    return plain.match(extension).hasMatch() ? extension : QStringLiteral("png");
}

QCoro::Task<std::optional<QString>> AdminPanelService::downloadAndCacheLogo(QString url)
{
    try {
        const QUrl logoUrl(url);
        // The header list is empty, so the panel's bearer token is not sent to whatever host
        // serves the logo.
        const auto response = co_await Http::get(logoUrl, {}, 15s, Http::Ceiling::kPage);
        if (response.status != 200) {
            qCDebug(lcPanel).noquote() << "[AdminPanelService] Logo download failed: HTTP "
                    + QString::number(response.status) + " for " + url;
            co_return std::nullopt;
        }
        // A server can answer 200 with an error page, so the content is checked before any cached
        // file is touched. The exception is caught below and becomes none.
        if (!isPicture(response.body))
            throw AppException(QStringLiteral("the answer is not a picture"));
        const QString extension = logoExtension(logoUrl);
        // Files in the other formats must go, or getCachedLogo could return a stale one: an old
        // png is found before a new webp.
        for (const QString &known : knownLogoExtensions()) {
            if (known != extension)
                QFile::remove(logoPath(known));
        }
        QDir().mkpath(documentsFolder());
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
        // write leaves an existing logo of the same name intact.
        QSaveFile file(logoPath(extension));
        // Comparing the written size also catches a partial write. The checks stop at the first
        // failure, so commit runs only after a complete write.
        if (!file.open(QIODevice::WriteOnly) || file.write(response.body) != response.body.size()
            || !file.commit())
            throw AppException(file.errorString());
        co_return file.fileName();
    } catch (const std::exception &error) {
        qCDebug(lcPanel).noquote() << "[AdminPanelService] Exception downloading logo from " + url + ": "
                + QString::fromUtf8(error.what());
        co_return std::nullopt;
    }
}

std::optional<QString> AdminPanelService::getCachedLogo()
{
    for (const QString &extension : knownLogoExtensions()) {
        const QString path = logoPath(extension);
        if (QFile::exists(path))
            return path;
    }
    return std::nullopt;
}

void AdminPanelService::clearCachedLogo()
{
    // Removing a file that does not exist simply returns false, so no check is needed first.
    for (const QString &extension : knownLogoExtensions())
        QFile::remove(logoPath(extension));
}

QCoro::Task<> AdminPanelService::reportLoginEvent(QString username, std::optional<qint64> dnsId)
{
    const QString deviceId = co_await DeviceService::getDeviceId();
    // Built member by member: GCC 12 cannot keep an initializer list alive across co_await.
    QJsonObject body;
    body.insert(QStringLiteral("username"), username);
    body.insert(QStringLiteral("deviceId"), deviceId);
    // Without an id the member is left out rather than sent as null. A double holds whole numbers
    // exactly up to 2^53.
    if (dnsId)
        body.insert(QStringLiteral("dnsId"), double(*dnsId));
    co_await postJson(QStringLiteral("/api/login-event"), body, 10s);
}

QCoro::Task<> AdminPanelService::notifyLogout(QString deviceId)
{
    QJsonObject body;
    body.insert(QStringLiteral("deviceId"), deviceId);
    co_await postJson(QStringLiteral("/api/device-logout"), body, 5s);
}

QCoro::Task<bool> AdminPanelService::checkHeartbeat(QString deviceId, QString watching, QString watchingType)
{
    // Values are encoded one by one so that their own "&" or "=" can't split the query: "A & B"
    // becomes "A%20%26%20B".
    QByteArray query = "deviceId=" + QUrl::toPercentEncoding(deviceId);
    if (!watching.isEmpty())
        query += "&watching=" + QUrl::toPercentEncoding(watching);
    if (!watchingType.isEmpty())
        query += "&watchingType=" + QUrl::toPercentEncoding(watchingType);
    QUrl url = panelUrl(QStringLiteral("/api/heartbeat"));
    // Encoded text is plain ASCII, so fromLatin1 loses nothing, and StrictMode accepts it because
    // its percent signs already form valid escapes.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    try {
        const auto response = co_await Http::get(url, headers(), 10s);
        if (response.status != 200) {
            qCDebug(lcPanel).noquote() << "[AdminPanelService] Heartbeat answered HTTP" << response.status;
            // A server error says nothing about the session, so 503 keeps it, while 401 or 404
            // ends it.
            co_return response.status >= 500;
        }
        const auto json = jsonObject(response.body);
        if (!json)
            co_return true;
        // Once the answer is a JSON object, "ok" must be exactly true; a missing member ends the
        // session just as false does.
        co_return json->value(QStringLiteral("ok")) == QJsonValue(true);
    } catch (const std::exception &error) {
        qCDebug(lcPanel).noquote() << "[AdminPanelService] Heartbeat failed:" << error.what();
        co_return true;
    }
}

QUrl AdminPanelService::fixturesUrl(const QDate &date)
{
    return panelUrl(QStringLiteral("/api/football/fixtures?date=")
                    + date.toString(QStringLiteral("yyyy-MM-dd")));
}

// There is no try block here, so request failures reach the caller as well as the exceptions
// thrown below.
QCoro::Task<QList<FootballFixture>> AdminPanelService::fetchFixtures(QDate date)
{
    const auto response = co_await Http::get(fixturesUrl(date), headers(), 15s);
    if (response.status != 200)
        throw AppException(QStringLiteral("Admin-panel error: %1").arg(response.status));
    const auto json = jsonObject(response.body);
    if (!json)
        throw AppException(QStringLiteral("Resposta inválida do painel."));
    if (json->value(QStringLiteral("success")) != QJsonValue(true)) {
        const QJsonValue error = json->value(QStringLiteral("error"));
        throw AppException(error.isUndefined() ? QStringLiteral("Unknown error")
                                               : error.toVariant().toString());
    }
    const QJsonValue fixtures = json->value(QStringLiteral("fixtures"));
    // A missing list passes and toArray() turns it into an empty one, meaning no matches that day.
    // An explicit null is refused.
    if (!fixtures.isUndefined() && !fixtures.isArray())
        throw AppException(QStringLiteral("Resposta inválida do painel: \"fixtures\" não é uma lista."));
    QList<FootballFixture> result;
    for (const QJsonValue &item : fixtures.toArray()) {
        if (!item.isObject())
            throw AppException(QStringLiteral("Resposta inválida do painel: partida não é um objeto."));
        result.append(FootballFixture::fromAdminPanelJson(item.toObject()));
    }
    co_return result;
}

QCoro::Task<QList<FootballFixture>> AdminPanelService::fetchTodayFixtures()
{
    // Uses the machine's local date at the moment of the call.
    co_return co_await fetchFixtures(QDate::currentDate());
}

void AdminPanelService::reset()
{
    // Drops the token and the documents folder too, so both must be set again before they are
    // relied on.
    state() = PanelState {};
}
