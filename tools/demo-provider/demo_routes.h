#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QHttpServerRequest;
class QJsonObject;

// What a route answers. Routes build a Reply; one sender writes it to the socket after applying any
// fault injected for the request, so every route of the demo provider can be slowed, broken or cut.
// Every member has an initializer, so a reply can be written as {status, type, body} without
// -Wmissing-field-initializers.
struct Reply
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body {};
    QList<QPair<QByteArray, QByteArray>> headers {};

    // A streamed body (a file range, an endless live stream) instead of `body`. sourceLength is the
    // Content-Length announced; -1 for an endless body that runs until the client leaves.
    std::function<std::unique_ptr<QIODevice>()> openSource {};
    qint64 sourceLength = -1;

    static Reply json(QByteArray body) { return Reply {200, "application/json", std::move(body)}; }
    // The object as compact JSON.
    static Reply json(const QJsonObject &object, int status = 200);
    static Reply plain(int code, QByteArray text = {})
    {
        return Reply {code, "text/plain; charset=utf-8", std::move(text)};
    }
};

// Whether the request carries "Authorization: Bearer <token>".
bool hasBearer(const QHttpServerRequest &request, const QByteArray &token);

using Handler = std::function<Reply(const QHttpServerRequest &)>;

// One fault applied to the next `count` requests whose path starts with pathPrefix and whose query
// contains queryContains and ends with queryEndsWith (each when given).
struct Fault
{
    QString pathPrefix;
    QString queryContains;
    QString queryEndsWith;
    int delayMs = 0;
    std::optional<int> status;
    std::optional<QByteArray> body;
    std::optional<QByteArray> contentType;
    qint64 truncateAfter = -1; // announce the full length, send this many body bytes, close
    qint64 dropAfterBytes = -1; // send this many body bytes, then reset the connection
    bool endless = false; // repeat the body (or spaces) for ever, without a Content-Length
    qint64 announceLength = -1; // announce this Content-Length whatever is sent
    int trickleMs = 0; // send the body one byte every this many milliseconds
    int count = -1; // -1: every matching request until cleared

    static std::optional<Fault> fromJson(const QJsonObject &object);
};

class Faults
{
public:
    static Faults &instance();
    void add(Fault fault);
    void clear();
    // The fault for this request, if any; counts one use of it.
    std::optional<Fault> take(const QUrl &url);

private:
    QList<Fault> m_faults;
};

// Registers a route for an exact path (any method), answered through the fault mechanism.
void addRoute(QHttpServer &server, const QString &path, Handler handler);
// Registers a route for every path below prefix (which ends with "/").
void addPrefixRoute(QHttpServer &server, const QString &prefix, Handler handler);

// POST /__admin/faults with a fault object or an array of them; DELETE /__admin/faults clears all.
void addAdminRoutes(QHttpServer &server);
