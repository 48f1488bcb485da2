#pragma once

#include <QByteArray>
#include <QNetworkRequest>

// A request with its headers stamped and its body written, ready to go out.
struct ZLVPreparedRequest {
    QNetworkRequest request;
    QByteArray body;
};
