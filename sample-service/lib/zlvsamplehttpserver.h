#pragma once

#include <QAbstractHttpServer>

#include <functional>

// The HTTP(S) front of the sample service: hands every parsed request to one handler, which
// answers on the socket itself (possibly later, to stall).
class ZlvSampleHttpServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<void(const QHttpServerRequest &, QTcpSocket *)>;

    explicit ZlvSampleHttpServer(Handler handler, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Handler m_handler;
};
