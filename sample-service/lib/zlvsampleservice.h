#pragma once

#include "platform/core/zlvjson.h"
#include "sample-service/lib/zlvsamplefault.h"
#include "sample-service/lib/zlvsamplereply.h"
#include "sample-service/lib/zlvsamplerequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QHttpServerRequest;
class QTcpSocket;
class ZlvSampleClips;
class ZlvSampleData;
class ZlvSampleHttpServer;
class ZlvSamplePictures;

// The local stand-in for the service: HTTPS on 127.0.0.1 with the build's sample certificate.
// One port serves the first API base (envelope answers), the second API base (plain JSON), the
// report pixel "/s.gif", pictures "/img/..." and clips "/media/...".
//
// Signed routes check "sign" against the parameter text rebuilt from the JSON body and the
// query against the body (HTTP 403 when either is wrong); routes that need a token answer
// HTTP 401 {"result": 401} for a token the service does not know. Static endpoints are one entry
// of data/routes.json; stateful ones are registered in code. Everything runs on the thread that
// owns the service; answers never block its event loop.
class ZlvSampleService final : public QObject {
    Q_OBJECT
public:
    using BodyHandler = std::function<ZlvJson(const ZlvSampleRequest &)>;
    using Handler = std::function<ZlvSampleReply(const ZlvSampleRequest &)>;

    static constexpr qsizetype kRequestLogLimit = 1000;

    explicit ZlvSampleService(QObject *parent = nullptr);
    ~ZlvSampleService() override;

    // 0 = a random free port. Listens on 127.0.0.1 only.
    bool listen(quint16 port = 0);
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QString origin() const; // "https://127.0.0.1:<port>"

    // Faults by request path; a path ending in "*" covers every path with that prefix.
    void setFault(const QString &path, ZlvSampleFault fault);
    void clearFault(const QString &path);
    void clearFaults();
    // Answers kept back by a `hold` fault, oldest first; clearing the fault keeps them held.
    [[nodiscard]] qsizetype heldCount(const QString &path) const;
    // Sends the held answer `index` of `path` (0 = the oldest); false when there is none.
    bool releaseHeld(const QString &path, qsizetype index = 0);

    // Every request received (the last kRequestLogLimit), oldest first.
    [[nodiscard]] QList<ZlvSampleRequest> requests() const { return m_requests; }
    [[nodiscard]] QList<ZlvSampleRequest> requests(const QString &path) const;
    void clearRequests();

    // A POST route of the first API base: signed; the handler gives the "body" of a success
    // envelope. Registering a path again replaces its route (tests use this to vary data).
    void addFirstBaseRoute(const QString &path, BodyHandler bodyHandler, bool needsToken = false);
    // A route answering whatever the handler gives (second API base: ZlvSampleReply::json). A path
    // ending in "/*" takes every path below it; the longest such prefix wins, exact paths first.
    // HEAD requests use the GET route.
    void addPlainRoute(const QString &method, const QString &path, Handler handler, bool needsToken = false,
                       bool needsSign = true);

    // The token the service always knows (see README.md); logins issue more.
    [[nodiscard]] static QString validToken();
    QString issueToken();
    void forgetToken(const QString &token);
    [[nodiscard]] bool knowsToken(const QString &token) const;

    // data/<name>.json with "{origin}" replaced by this service's origin.
    [[nodiscard]] ZlvJson data(const QString &name) const;
    // Per-run state of the stateful endpoints (login, sign-in, collection, medals), starting as
    // data/state.json; endpoints read and change it, tests may inspect it.
    [[nodiscard]] ZlvJson &state() { return m_state; }

Q_SIGNALS:
    void requestReceived(const ZlvSampleRequest &request);

private:
    struct HeldAnswer {
        QString path;
        QPointer<QTcpSocket> socket;
        QByteArray bytes;
    };
    struct Route {
        Handler handler;
        bool needsToken = false;
        bool needsSign = true;
    };

    void registerBuiltInRoutes();
    void registerDataRoutes();
    void handle(const QHttpServerRequest &request, QTcpSocket *socket);
    [[nodiscard]] const Route *findRoute(const QString &method, const QString &path) const;
    [[nodiscard]] const ZlvSampleFault *findFault(const QString &path) const;
    [[nodiscard]] ZlvSampleReply answer(const ZlvSampleRequest &request);

    std::unique_ptr<ZlvSampleHttpServer> m_server;
    std::unique_ptr<ZlvSampleData> m_data;
    std::unique_ptr<ZlvSamplePictures> m_pictures;
    std::unique_ptr<ZlvSampleClips> m_clips;
    QHash<QString, Route> m_routes; // "METHOD path"
    QHash<QString, ZlvSampleFault> m_faults;
    QList<ZlvSampleRequest> m_requests;
    QList<HeldAnswer> m_held;
    QSet<QString> m_tokens;
    ZlvJson m_state;
    quint16 m_port = 0;
};
