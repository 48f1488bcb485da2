/*
 * Serves canned answers over loopback, one request per connection. The constructor listens and
 * gives each new socket a handler that gathers bytes until the head is complete, stores the head
 * for wasAsked() and writes the answer kept for its path. It all runs on Qt signals, so a test
 * must keep the event loop turning.
 */
#include "zlvplainhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

ZlvPlainHttpServer::ZlvPlainHttpServer() {
    // Port 0 lets the system pick a free port, which origin() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // A head may arrive in several reads, so its bytes outlive each call of the handler.
            auto head = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
                *head += socket->readAll();
                const qsizetype end = head->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                m_requests.append(head->left(end));
                // "GET /a.mp4 HTTP/1.1" gives "/a.mp4"; a head without a space gives an empty
                // path.
                const QByteArray path = head->split(' ').value(1);
                socket->write(m_answers.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                                    "Connection: close\r\n\r\n"));
                socket->disconnectFromHost();
            });
        }
    });
}

QByteArray ZlvPlainHttpServer::origin() const {
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

void ZlvPlainHttpServer::answer(const QByteArray &path, const QByteArray &response) {
    m_answers.insert(path, response);
}

void ZlvPlainHttpServer::redirect(const QByteArray &path, const QByteArray &location) {
    answer(path, "HTTP/1.1 302 Found\r\nLocation: " + location +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

bool ZlvPlainHttpServer::wasAsked(const QByteArray &path) const {
    for (const QByteArray &request : m_requests) {
        if (request.split(' ').value(1) == path)
            return true;
    }
    return false;
}
