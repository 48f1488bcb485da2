/*
 * Registers one POST route that answers an empty envelope with two constant headers; the handler
 * ignores the request and captures nothing, so each answer is the same.
 */
#include "sample-service/lib/zlvsamplecookieroutes.h"

#include "sample-service/lib/zlvsampleservice.h"

void ZlvSampleCookieRoutes::registerOn(ZlvSampleService &service) {
    service.addPlainRoute(QStringLiteral("POST"), QString::fromLatin1(kPath), [](const ZlvSampleRequest &) {
        ZlvSampleReply reply = ZlvSampleReply::envelope(ZlvJson::object());
        reply.headers.append({QByteArrayLiteral("Set-Cookie"), QByteArray(kCookie)});
        reply.headers.append({QByteArrayLiteral("Authorization"), QByteArray(kAuthorization)});
        return reply;
    });
}
