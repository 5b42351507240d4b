#pragma once

#include "models/dns_entry.h"
#include "models/football_fixture.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// What the provider panel configures for this build: servers, metadata keys, branding.
struct AdminPanelConfig
{
    QList<DnsEntry> dnsEntries;
    QString tmdbApiKey;
    QString tpdbApiKey;
    std::optional<QString> logoUrl;
    QString renewalMessage;

    // None unless "success" is true and every known key has its type.
    static std::optional<AdminPanelConfig> fromJson(const QJsonObject &json);
};

// The provider panel client (the reseller's back office). Every call except fetchTodayFixtures
// swallows its failures, so an unreachable panel never blocks start-up or signs the user out.
class AdminPanelService
{
public:
    // The bearer token sent with every panel request; the start-up sequence sets it from the profile.
    static void setToken(const QString &token);
    // Where requests go; the configured panel base URL unless a caller set another.
    static QString baseUrl();

    static QCoro::Task<std::optional<AdminPanelConfig>> fetchConfig();
    // The last non-empty server list from the panel, else the profile's.
    static QList<DnsEntry> effectiveDnsEntries();
    static QList<DnsEntry> lastDnsEntries();

    // The last non-empty renewal message from the panel; shown for an expired account.
    static QString renewalMessage();
    static void setRenewalMessage(const QString &message);

    // The provider logo file lives in the documents folder; tests point it elsewhere.
    static void setDocumentsFolder(const QString &folder);
    static QString documentsFolder();
    static const QStringList &knownLogoExtensions();
    // The extension a logo URL is stored under: letters and digits only, else "png".
    static QString logoExtension(const QUrl &url);
    static QCoro::Task<std::optional<QString>> downloadAndCacheLogo(QString url);
    static std::optional<QString> getCachedLogo();
    static void clearCachedLogo();

    static QCoro::Task<> reportLoginEvent(QString username, std::optional<qint64> dnsId);
    static QCoro::Task<> notifyLogout(QString deviceId);
    // True while the session is still valid; only an explicit answer says otherwise.
    static QCoro::Task<bool> checkHeartbeat(QString deviceId, QString watching, QString watchingType);

    static QUrl fixturesUrl(const QDate &date);
    // Failures reach the caller as AppException (its message is the panel's own text).
    static QCoro::Task<QList<FootballFixture>> fetchFixtures(QDate date);
    static QCoro::Task<QList<FootballFixture>> fetchTodayFixtures();

    // Back to the state of a fresh process (tests).
    static void reset();
};
