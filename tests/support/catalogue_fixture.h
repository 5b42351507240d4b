#pragma once

#include "app/app_config.h"
#include "models/dns_entry.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// Helpers for tests of the catalogue state against the demo provider and a real database.
namespace CatalogueFixture {

inline const QString user = QStringLiteral("demo");
inline const QString password = QStringLiteral("demo123");

// Sign-in and logout reports go to the demo panel, never to a host outside this machine.
inline void useDemoPanel(const QString &demoUrl)
{
    AppConfig config = AppConfig::defaults();
    config.panelBaseUrl = demoUrl;
    AppConfig::setCurrent(config);
}

// The demo provider with one of its catalogues and a database folder of the test's own.
struct DemoSetup
{
    QTemporaryDir folder;
    std::unique_ptr<DemoProvider> demo;

    // False when the folder or the provider did not come up.
    bool start(const QString &catalogue)
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!folder.isValid())
            return false;
        DatabaseService::setDatabaseFolder(folder.path());
        demo = std::make_unique<DemoProvider>(QStringList {QStringLiteral("--catalogue"), catalogue});
        if (!demo->started())
            return false;
        useDemoPanel(demo->url(QString()));
        return true;
    }

    QString url() const { return demo->url(QString()); }
};

// A server that accepts connections and never answers: every request to it times out. Counts the
// connections so a test can prove that nobody asked it.
class SilentServer
{
public:
    SilentServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                ++m_connections;
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    int connections() const { return m_connections; }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

// A loopback port nobody listens on: connecting to it is refused at once.
inline QString refusedUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

inline QList<DnsEntry> serverList(const QStringList &urls)
{
    QList<DnsEntry> servers;
    for (qsizetype i = 0; i < urls.size(); ++i)
        servers.append(DnsEntry {i + 1, QStringLiteral("Servidor %1").arg(i + 1), urls.at(i)});
    return servers;
}

inline void forgetEveryAccount()
{
    awaitResult(DatabaseService::deleteAllPlaylists());
}

// Everything the user would lose: the stored account, every entry with its favourite mark, the
// hidden categories and the PIN.
struct StoredState
{
    QList<Playlist> accounts;
    QList<Channel> entries;
    QList<std::pair<QString, QString>> hidden;
    std::optional<QString> pin;

    static StoredState read()
    {
        StoredState state;
        state.accounts = awaitResult(DatabaseService::getPlaylists());
        for (const Playlist &account : state.accounts) {
            for (const QString &type : {ContentType::live, ContentType::movie, ContentType::series})
                state.entries.append(awaitResult(DatabaseService::getChannels(*account.id, type)));
            for (const HiddenCategoryRow &row :
                 awaitResult(DatabaseService::getHiddenCategories(*account.id)))
                state.hidden.append({row.groupTitle, row.contentType});
        }
        state.pin = awaitResult(DatabaseService::getSetting(QStringLiteral("adult_pin")));
        return state;
    }

    bool operator==(const StoredState &) const = default;
};

// Whether the database file holds these bytes anywhere (free pages included).
inline bool databaseFileContains(const QByteArray &bytes)
{
    QFile file(DatabaseService::databasePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll().contains(bytes);
}

} // namespace CatalogueFixture
