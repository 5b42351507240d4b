#pragma once

#include <QCommandLineParser>
#include <QDateTime>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The provider panel and the version service as the program sees them: configuration, sign-in and
// logout reports, heartbeat, today's fixtures, the provider logo and the published version.
// Requests need the bearer token given on the command line; /__admin/panel/* lets tests and the demo
// switch answers (heartbeat revoke / 403 / 503, configuration, version) and read what was received.
class PanelSite
{
public:
    static void addOptions(QCommandLineParser &parser);
    PanelSite(QHttpServer &server, const QCommandLineParser &parser);

private:
    QByteArray m_panelToken;
    QByteArray m_versionToken;
    QString m_heartbeatMode = QStringLiteral("ok");
    QJsonObject m_configOverride;
    QJsonObject m_version;
    QString m_fixturesMode = QStringLiteral("day");
    const QDateTime m_started = QDateTime::currentDateTimeUtc();
    QJsonArray m_received;
};
