/*
 * Builds replies that all end in bytes(), which sets status, type and body in one place.
 * envelope() and error() make a JSON document, json() dumps it to one compact line, and failure()
 * goes through envelope().
 */
#include "sample-service/lib/zlvsamplereply.h"

namespace {
const QByteArray kJsonType = QByteArrayLiteral("application/json; charset=utf-8");
}

ZlvSampleReply ZlvSampleReply::json(const ZlvJson &document, int status) {
    // Texts echoed from a request may hold broken UTF-8; replace rather than throw.
    const std::string text = document.dump(-1, ' ', false, ZlvJson::error_handler_t::replace);
    return bytes(QByteArray::fromStdString(text), kJsonType, status);
}

ZlvSampleReply ZlvSampleReply::failure(const char *msgCd, const QString &msgInfo) {
    // The "body" key is still written, as null, and the HTTP status stays 200, so only msgCd tells
    // a client that the call failed.
    return envelope(nullptr, QString::fromLatin1(msgCd), msgInfo);
}

ZlvSampleReply ZlvSampleReply::envelope(const ZlvJson &body, const QString &msgCd, const QString &msgInfo) {
    ZlvJson document = ZlvJson::object();
    document["body"] = body;
    document["msgCd"] = msgCd.toStdString();
    document["msgInfo"] = msgInfo.toStdString();
    return json(document);
}

ZlvSampleReply ZlvSampleReply::error(int status) {
    return json({{"result", status}}, status);
}

ZlvSampleReply ZlvSampleReply::bytes(const QByteArray &data, const QByteArray &contentType, int status) {
    ZlvSampleReply reply;
    reply.status = status;
    reply.contentType = contentType;
    reply.body = data;
    return reply;
}
