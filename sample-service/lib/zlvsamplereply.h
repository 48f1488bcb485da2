#pragma once

#include "platform/core/zlvjson.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The answer of a sample endpoint, written to the wire by the service.
struct ZlvSampleReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // besides Content-Type and Content-Length

    // Plain JSON (second API base and error bodies).
    [[nodiscard]] static ZlvSampleReply json(const ZlvJson &document, int status = 200);
    // The first API base's envelope {"body", "msgCd", "msgInfo"}.
    [[nodiscard]] static ZlvSampleReply envelope(const ZlvJson &body,
                                                 const QString &msgCd = QStringLiteral("00000"),
                                                 const QString &msgInfo = QStringLiteral("成功"));
    // An envelope without a body that answers a failure code.
    [[nodiscard]] static ZlvSampleReply failure(const char *msgCd, const QString &msgInfo);
    // {"result": status} with that status (401 not logged in, 403 bad sign, 404, ...).
    [[nodiscard]] static ZlvSampleReply error(int status);
    [[nodiscard]] static ZlvSampleReply bytes(const QByteArray &data, const QByteArray &contentType,
                                              int status = 200);
};
