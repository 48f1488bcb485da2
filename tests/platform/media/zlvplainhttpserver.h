#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

// A plain-http server on loopback for the relay's tests: answers each path with a canned answer
// (404 for any other) and records the request heads it received.
class ZlvPlainHttpServer final : public QObject {
public:
    ZlvPlainHttpServer();

    [[nodiscard]] QByteArray origin() const; // "http://127.0.0.1:<port>"
    // The whole answer to a GET of `path` (status line, headers and body).
    void answer(const QByteArray &path, const QByteArray &response);
    void redirect(const QByteArray &path, const QByteArray &location);
    // The request heads received so far, oldest first.
    [[nodiscard]] QList<QByteArray> requests() const { return m_requests; }
    // Whether a request for `path` has come.
    [[nodiscard]] bool wasAsked(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }

private:
    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_answers;
    QList<QByteArray> m_requests;
};
