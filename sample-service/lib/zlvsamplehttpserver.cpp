/*
 * Passes each request and its socket to the stored handler without looking at either.
 */
#include "sample-service/lib/zlvsamplehttpserver.h"

#include <QTcpSocket>

ZlvSampleHttpServer::ZlvSampleHttpServer(Handler handler, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler)) {}

bool ZlvSampleHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    m_handler(request, socket);
    // Tells Qt the request is taken, whatever the handler did; answering is then the handler's
    // duty alone.
    return true;
}

void ZlvSampleHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket) {
    // Not reached: handleRequest takes every request.
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
}
