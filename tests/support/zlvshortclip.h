#pragma once

// The clip of three seconds that the test build makes, for the tests that play a clip to its end:
// the sample service's own clips last a minute.
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"

#include <memory>

namespace zlv::test {

// Serves the short clip on `service` as "/media/sample-short.mp4", whole or by byte range as the
// service serves its own clips, and gives its address.
inline QString serveShortClip(ZlvSampleService &service) {
    const QString path = QStringLiteral("/media/sample-short.mp4");
    auto clips = std::make_shared<ZlvSampleClips>(QStringLiteral(ZLV_TEST_MEDIA_DIR));
    service.addPlainRoute(
        QStringLiteral("GET"), path,
        [clips](const ZlvSampleRequest &request) { return clips->reply(request); }, false, false);
    return service.origin() + path;
}

// Serves the short clip in place of the sample clip of every clarity, for the tests that watch a
// page's programme to its end.
inline void makeEveryClipShort(ZlvSampleService &service) {
    auto clips = std::make_shared<ZlvSampleClips>(QStringLiteral(ZLV_TEST_MEDIA_DIR));
    for (const QString &clarity : ZlvSampleClips::clarities()) {
        service.addPlainRoute(
            QStringLiteral("GET"), QStringLiteral("/media/sample-") + clarity + QStringLiteral(".mp4"),
            [clips](ZlvSampleRequest request) {
                request.path = QStringLiteral("/media/sample-short.mp4");
                return clips->reply(request);
            },
            false, false);
    }
}

} // namespace zlv::test
