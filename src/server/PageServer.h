#pragma once

#include "server/ScoreStore.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QTcpServer>

#include <cstdint>

namespace quandrelo::server {

// Serves "/" (the welcome page) and "/top50.asp?size=N" (the best fifty of
// size N, 1 to 5); anything else gets a page that says what went wrong.
class PageServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit PageServer(ScoreStore& store, QObject* parent = nullptr);

    // Port 0 picks a free port; Port() then tells which.
    bool Listen(const QHostAddress& address, uint16_t port, QString* error);
    uint16_t Port() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    ScoreStore& store_;
    QTcpServer* listener_ = nullptr;
};

}  // namespace quandrelo::server
