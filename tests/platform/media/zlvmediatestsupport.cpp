#include "zlvmediatestsupport.h"

#include "platform/media/zlvvlcengine.h"
#include "sample-service/lib/zlvsampleservice.h"

using namespace Qt::StringLiterals;

void ZlvMediaTestSupport::ensureSilentEngine() {
    if (ZlvVlcEngine::isInitialised())
        return;
    ZlvVlcEngine::setAudioOutput(u"adummy"_s);
    ZlvVlcEngine::initialise();
}

void ZlvMediaTestSupport::addRedirect(ZlvSampleService &service, const QString &path,
                                      const QByteArray &location) {
    service.addPlainRoute(
        u"GET"_s, path,
        [location](const ZlvSampleRequest &) {
            ZlvSampleReply reply = ZlvSampleReply::bytes({}, "text/plain", 302);
            reply.headers.append({"Location", location});
            return reply;
        },
        false, false);
}
