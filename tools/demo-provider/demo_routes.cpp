/*
 * Answers HTTP requests through the raw socket, so that a registered fault can delay, alter, slow
 * down or cut a reply in ways a normal response object would not allow. For each routed request
 * answer() takes the first matching fault, runs the handler and passes both to send(), at once or
 * after the delay. send() writes the header itself and then either the whole body or hands it to a
 * BodyPump. Faults is one shared list, filled and emptied through the admin route, which does not
 * pass through answer() and so cannot be hit by a fault.
 */
#include "demo_routes.h"

#include <QBuffer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr qint64 kSocketBacklog = 512 * 1024;
constexpr qint64 kChunk = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // A fault may set a status that is not listed; the status line still gets a phrase.
    default:
        return "Status";
    }
}

// An endless body: the pattern again and again, as fast as the client takes it.
class RepeatingDevice : public QIODevice
{
public:
    // An empty pattern becomes one space, because readData() divides by the pattern's size.
    explicit RepeatingDevice(QByteArray pattern)
        : m_pattern(pattern.isEmpty() ? QByteArray(" ") : std::move(pattern))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }

protected:
    // Always fills the whole request. m_position carries over between calls, so the pattern has no
    // seam: "abc" read as 4 and then 2 bytes gives "abca" and "bc".
    qint64 readData(char *data, qint64 size) override
    {
        for (qint64 i = 0; i < size; ++i, ++m_position)
            data[i] = m_pattern[m_position % m_pattern.size()];
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_pattern;
    qint64 m_position = 0;
};

// Copies a body source into the socket without flooding its buffer, up to a byte budget, then keeps
// the connection, closes it or resets it. Lives as a child of the socket, so it ends with it.
class BodyPump : public QObject
{
public:
    enum class End { KeepOpen, Close, Reset };

    // A negative budget means no limit: the source is sent until it ends. With trickleMs above
    // zero the timer alone drives the pump, one byte per tick; otherwise the socket's and the
    // source's signals do.
    BodyPump(QTcpSocket *socket, std::unique_ptr<QIODevice> source, qint64 budget, End end, int trickleMs = 0)
        : QObject(socket)
        , m_socket(socket)
        , m_source(std::move(source))
        , m_budget(budget)
        , m_end(end)
    {
        if (trickleMs > 0) {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { pump(1); });
            timer->start(trickleMs);
            return;
        }
        // Refills the socket as it drains; without this a body larger than the backlog would stop
        // after the first fill.
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        connect(m_source.get(), &QIODevice::readyRead, this, [this] { pump(); });
        // The first run waits for the event loop, so nothing is sent or finished while the
        // constructor is still running.
        QTimer::singleShot(0, this, [this] { pump(); });
    }

private:
    void pump(qint64 chunkSize = kChunk)
    {
        if (m_finished)
            return;
        for (bool first = true; m_socket->bytesToWrite() < kSocketBacklog; first = false) {
            if (!first && chunkSize < kChunk)
                return; // trickling: one piece per tick
            qint64 want = chunkSize;
            // The last piece shrinks to what is left: with a budget of 100000, 65536 bytes go out
            // first and then 34464.
            if (m_budget >= 0)
                want = std::min(want, m_budget - m_sent);
            if (want <= 0)
                return finish();
            const QByteArray chunk = m_source->read(want);
            if (chunk.isEmpty()) {
                if (!m_source->isSequential() && m_source->atEnd())
                    return finish();
                return; // an endless source has nothing more yet; its readyRead wakes us
            }
            m_socket->write(chunk);
            m_sent += chunk.size();
        }
    }

    void finish()
    {
        // Set first, because flushing or closing the socket can emit bytesWritten and lead back
        // into pump().
        m_finished = true;
        switch (m_end) {
        case End::KeepOpen:
            break;
        case End::Close:
            m_socket->disconnectFromHost();
            break;
        case End::Reset:
            // abort() throws away what is still buffered, so flush() first hands over as much as
            // the system will take.
            m_socket->flush();
            m_socket->abort();
            return;
        }
        // The pump's work is done, but on a connection that stays open the socket lives on, so the
        // pump has to remove itself.
        deleteLater();
    }

    QTcpSocket *m_socket;
    std::unique_ptr<QIODevice> m_source;
    qint64 m_budget;
    qint64 m_sent = 0;
    End m_end;
    bool m_finished = false;
};

void send(QTcpSocket *socket, Reply reply, const std::optional<Fault> &fault)
{
    if (fault) {
        if (fault->status)
            reply.status = *fault->status;
        if (fault->contentType)
            reply.contentType = *fault->contentType;
        // A replaced body also drops the stream, which would otherwise win over it. This comes
        // before endless, so a fault with both repeats its own body.
        if (fault->body) {
            reply.body = *fault->body;
            reply.openSource = nullptr;
        }
        if (fault->endless) {
            reply.openSource = [pattern = reply.body] { return std::make_unique<RepeatingDevice>(pattern); };
            // Negative means unknown: no Content-Length is sent and the client can tell the end
            // only by the connection closing.
            reply.sourceLength = -1;
        }
    }
    const bool streamed = bool(reply.openSource);
    qint64 length = streamed ? reply.sourceLength : reply.body.size();
    const int trickleMs = fault ? fault->trickleMs : 0;
    if (fault && fault->announceLength >= 0) {
        // The body sent is the real one, cut where it ends; the header tells a different story.
        length = fault->announceLength;
    }

    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Both limits are -1 when unset, so the larger is the one in use. A truncateAfter of 100 alone
    // gives cut 100 and a normal close; dropAfterBytes gives a reset at that point.
    const qint64 cut = fault ? std::max(fault->truncateAfter, fault->dropAfterBytes) : -1;
    const bool reset = fault && fault->dropAfterBytes >= 0;
    const bool announced = fault && fault->announceLength >= 0;
    head += (length < 0 || cut >= 0 || announced) ? "Connection: close\r\n\r\n" : "\r\n";
    socket->write(head);

    // A body in memory that is neither cut nor slowed is written in one go and needs no pump.
    if (!streamed && cut < 0 && trickleMs <= 0) {
        socket->write(reply.body);
        // When more is announced than sent, closing is what shows the client that the rest will
        // not come.
        if (announced)
            socket->disconnectFromHost();
        return;
    }
    std::unique_ptr<QIODevice> source;
    if (streamed) {
        source = reply.openSource();
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(reply.body);
        buffer->open(QIODevice::ReadOnly);
        source = std::move(buffer);
    }
    // The header is already out, so a source that cannot be opened can no longer become an error
    // status; the connection ends instead.
    if (!source)
        return socket->disconnectFromHost();
    qint64 budget = length;
    BodyPump::End end = length < 0 ? BodyPump::End::Close : BodyPump::End::KeepOpen;
    if (cut >= 0) {
        budget = length < 0 ? cut : std::min(length, cut);
        end = reset ? BodyPump::End::Reset : BodyPump::End::Close;
    }
    // length now holds the announced value, so the budget has to be taken from the body itself.
    if (!streamed && announced) {
        budget = reply.body.size();
        end = BodyPump::End::Close;
    }
    // The socket owns the pump as its parent, so no pointer is kept here.
    new BodyPump(socket, std::move(source), budget, end, trickleMs);
}

void answer(const Handler &handler, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // Taken once per request, before the handler runs, so a counted fault is used up even if the
    // client leaves during the delay.
    const std::optional<Fault> fault = Faults::instance().take(request.url());
    Reply reply = handler(request);
    QPointer<QTcpSocket> socket = responder.socket();
    if (!fault || fault->delayMs <= 0)
        return send(socket, std::move(reply), fault);
    // A delayed answer must not hold up other requests: answer later from a timer. The responder
    // is kept alive until then because it owns the request's exchange.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // The socket is also the timer's context, so the call is dropped if the socket is destroyed
    // first. The state check covers a client that disconnected while the object still exists.
    QTimer::singleShot(fault->delayMs, socket, [socket, held, reply = std::move(reply), fault]() mutable {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(socket, std::move(reply), fault);
    });
}

} // namespace

Reply Reply::json(const QJsonObject &object, int status)
{
    return Reply {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

bool hasBearer(const QHttpServerRequest &request, const QByteArray &token)
{
    // The whole header value has to match, including the capital B and the single space.
    return request.value("Authorization") == "Bearer " + token;
}

std::optional<Fault> Fault::fromJson(const QJsonObject &object)
{
    Fault fault;
    fault.pathPrefix = object.value(QLatin1String("pathPrefix")).toString();
    // The path prefix is the one required member; without it the fault is rejected.
    if (fault.pathPrefix.isEmpty())
        return std::nullopt;
    fault.queryContains = object.value(QLatin1String("queryContains")).toString();
    fault.queryEndsWith = object.value(QLatin1String("queryEndsWith")).toString();
    fault.delayMs = object.value(QLatin1String("delayMs")).toInt(0);
    if (object.contains(QLatin1String("status")))
        fault.status = object.value(QLatin1String("status")).toInt();
    if (object.contains(QLatin1String("body")))
        fault.body = object.value(QLatin1String("body")).toString().toUtf8();
    // Read after "body", so it wins when both are given. It sends one byte per character: "ã" goes
    // out as the single byte E3 and not as two UTF-8 bytes.
    if (object.contains(QLatin1String("bodyLatin1")))
        fault.body = object.value(QLatin1String("bodyLatin1")).toString().toLatin1();
    if (object.contains(QLatin1String("contentType")))
        fault.contentType = object.value(QLatin1String("contentType")).toString().toUtf8();
    // Read as a double because toInt() falls back to its default for values beyond an int. -1
    // turns the limit off, while 0 is a real limit that sends no body.
    fault.truncateAfter = qint64(object.value(QLatin1String("truncateAfter")).toDouble(-1));
    fault.dropAfterBytes = qint64(object.value(QLatin1String("dropAfterBytes")).toDouble(-1));
    fault.count = object.value(QLatin1String("count")).toInt(-1);
    fault.endless = object.value(QLatin1String("endless")).toBool(false);
    fault.announceLength = qint64(object.value(QLatin1String("announceLength")).toDouble(-1));
    fault.trickleMs = object.value(QLatin1String("trickleMs")).toInt(0);
    return fault;
}

Faults &Faults::instance()
{
    static Faults faults;
    return faults;
}

void Faults::add(Fault fault)
{
    m_faults.append(std::move(fault));
}

void Faults::clear()
{
    m_faults.clear();
}

// The oldest matching fault wins and the later ones wait. A query filter that was left out is
// empty and matches any query.
std::optional<Fault> Faults::take(const QUrl &url)
{
    const QString path = url.path();
    const QString query = url.query(QUrl::FullyDecoded);
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &fault = m_faults[i];
        if (!path.startsWith(fault.pathPrefix) || !query.contains(fault.queryContains)
            || !query.endsWith(fault.queryEndsWith))
            continue;
        // Copied first, because removeAt() leaves the reference pointing at something else. A
        // count of 2 goes to 1, then to 0, when the entry is removed; zero or below never runs
        // out.
        Fault taken = fault;
        if (fault.count > 0 && --fault.count == 0)
            m_faults.removeAt(i);
        return taken;
    }
    return std::nullopt;
}

void addRoute(QHttpServer &server, const QString &path, Handler handler)
{
    server.route(path, [handler](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        answer(handler, request, std::move(responder));
    });
}

void addPrefixRoute(QHttpServer &server, const QString &prefix, Handler handler)
{
    // Taking the argument as a QUrl lets it cover the rest of the path, slashes included. The
    // handler reads the path from the request, so the argument itself is ignored.
    server.route(
        prefix + QStringLiteral("<arg>"),
        [handler](const QUrl &, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            answer(handler, request, std::move(responder));
        });
}

void addAdminRoutes(QHttpServer &server)
{
    server.route(QStringLiteral("/__admin/faults"), [](const QHttpServerRequest &request) {
        if (request.method() == QHttpServerRequest::Method::Delete) {
            Faults::instance().clear();
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NoContent);
        }
        const QJsonDocument document = QJsonDocument::fromJson(request.body());
        // Accepts an array of faults or a single one. A body that is not JSON turns into an empty
        // object, which has no path prefix and is answered with 400.
        const QJsonArray items = document.isArray() ? document.array() : QJsonArray {document.object()};
        for (const QJsonValue &item : items) {
            const std::optional<Fault> fault = Fault::fromJson(item.toObject());
            // Stops at the first invalid entry; those before it have already been added and stay
            // in force.
            if (!fault)
                return QHttpServerResponse(QHttpServerResponder::StatusCode::BadRequest);
            Faults::instance().add(*fault);
        }
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NoContent);
    });
}
