#pragma once

#include <QByteArray>
#include <QString>

// The media tests wait through ZLV_WAIT_FOR and capture console lines with ZlvConsoleCapture.
#include "tests/support/zlvconsolecapture.h"
#include "tests/support/zlvtestwait.h"

class ZlvSampleService;

// Generous: the first libVLC start under the sanitizers is slow. Nothing asserts on time.
constexpr int kWaitMs = 15000;

// Shared set-up of the media tests: one silent libVLC engine, and redirects on the sample service.
class ZlvMediaTestSupport final {
public:
    // libVLC with --aout=adummy, created once for the whole test program.
    static void ensureSilentEngine();
    // A route of the service answering "302 Found" with that Location.
    static void addRedirect(ZlvSampleService &service, const QString &path, const QByteArray &location);
    // The files of one of the test's HLS streams ("sd", "hd", "wide", "aes") as
    // "/hls/<name>/<file>", served as a static server does: whole, or 206 for "Range: bytes=a-[b]".
    static void serveHlsStream(ZlvSampleService &service, const QString &name);
};

#include <QRect>

#include <ostream>

// Rectangles and sizes in failure messages.
inline void PrintTo(const QRect &rect, std::ostream *out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
inline void PrintTo(const QSize &size, std::ostream *out) {
    *out << size.width() << "x" << size.height();
}
