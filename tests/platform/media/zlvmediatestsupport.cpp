/*
 * Gives the media tests a silent libVLC engine and GET routes on a sample service. The engine is
 * shared by the test program and set up once, while routes belong to the service passed in. The
 * route handlers capture copies of their strings, so they stay usable after the helper that added
 * them has returned.
 */
#include "zlvmediatestsupport.h"

#include "platform/media/zlvvlcengine.h"
#include "sample-service/lib/zlvsampleservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

void ZlvMediaTestSupport::ensureSilentEngine() {
    if (ZlvVlcEngine::isInitialised())
        return;
    // The output must be chosen before initialise(), because libVLC takes --aout when its instance
    // is created.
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

void ZlvMediaTestSupport::serveHlsStream(ZlvSampleService &service, const QString &name) {
    const QString prefix = u"/hls/"_s + name + u"/"_s;
    const QString folder = QStringLiteral(ZLV_TEST_HLS_DIR) + u"/"_s + name + u"/"_s;
    service.addPlainRoute(
        u"GET"_s, prefix + u"*"_s,
        [prefix, folder](const ZlvSampleRequest &request) {
            const QString file = request.path.mid(prefix.size());
            QFile source(folder + file);
            // The slash test comes first, so a name such as a/b.ts is answered with 404 before any
            // file is opened.
            if (file.contains(u'/') || !source.open(QIODevice::ReadOnly))
                return ZlvSampleReply::error(404);
            const QByteArray bytes = source.readAll();
            const QByteArray type = file.endsWith(u".m3u8"_s) ? "application/vnd.apple.mpegurl"
                                    : file.endsWith(u".ts"_s) ? "video/mp2t"
                                                              : "application/octet-stream";
            // One range with a start is understood. A suffix form such as bytes=-500, or a list of
            // ranges, does not match and gets the whole file.
            static const QRegularExpression form(u"^bytes=(\\d+)-(\\d*)$"_s);
            const auto range = form.match(request.header(u"Range"_s));
            if (!range.hasMatch())
                return ZlvSampleReply::bytes(bytes, type);
            const qint64 first = range.captured(1).toLongLong();
            // An open or too large end becomes the last byte: for 1000 bytes, both 900- and
            // 900-5000 give 900 to 999, a body of 100 bytes.
            const qint64 last = range.captured(2).isEmpty()
                                    ? bytes.size() - 1
                                    : std::min<qint64>(range.captured(2).toLongLong(), bytes.size() - 1);
            // A start past the end lands here: 1000- on 1000 bytes gives first 1000 and last 999.
            if (first > last)
                return ZlvSampleReply::bytes({}, type, 416);
            ZlvSampleReply reply = ZlvSampleReply::bytes(bytes.mid(first, last - first + 1), type, 206);
            reply.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                       QByteArray::number(last) + '/' +
                                                       QByteArray::number(bytes.size())});
            return reply;
        },
        false, false);
}
