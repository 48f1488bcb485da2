// The sample service's HLS streams played by libVLC through the relay: MPEG-TS segments, AES-128
// encrypted ones (the key fetched from the service) and fragmented MP4 behind an init segment,
// each to a decoded picture of its clarity's size.
#include "platform/media/zlvvlcplayer.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "tests/support/zlvownprocess.h"
#include "zlvmediatestsupport.h"

#include <QSize>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Run by the test below, in a process of its own.
TEST(ZlvVlcHlsPlayTest, DISABLED_PlaysEveryKindOfTheSampleStreamsAlone) {
    ZlvMediaTestSupport::ensureSilentEngine();
    const struct {
        QString kind;
        QString clarity;
        QSize size;
        QString fetchedOnce; // what the stream needs besides its playlist and segments
    } cases[] = {
        {u"ts"_s, u"ld"_s, {320, 180}, {}},
        {u"aes"_s, u"sd"_s, {480, 270}, u"/media/hls/aes/sample.key"_s},
        {u"fmp4"_s, u"hd"_s, {640, 360}, u"/media/hls/fmp4/hd/init.mp4"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        ZlvSampleService service;
        ASSERT_TRUE(service.listen(0));
        const QString folder = u"/media/hls/"_s + c.kind + u'/' + c.clarity + u'/';
        ZlvVlcPlayer player(40);
        ASSERT_TRUE(player.open(service.origin() + folder + u"index.m3u8"_s));
        // Pictures are decoded before the track tells their size; the player shows the first once
        // it knows it, so the size is there only a moment after the first decoded picture.
        ZLV_WAIT_FOR(player.frameCount() > 0 && player.position() > 0 && !player.videoSize().isEmpty(),
                     kWaitMs);
        // The picture's own size, not the coded one padded to whole blocks.
        EXPECT_EQ(player.videoSize(), c.size);
        // A minute long, as the playlist tells.
        EXPECT_GT(player.duration(), 55000);
        EXPECT_LT(player.duration(), 65000);

        // Segments, key and init segment came through the relay (libVLC never names the content it
        // takes), by the relative and absolute-path addresses the playlist gives.
        int segments = 0;
        for (const ZlvSampleRequest &request : service.requests()) {
            if (!request.path.startsWith(u"/media/"_s))
                continue;
            EXPECT_EQ(request.header(u"Accept-Encoding"_s).toStdString(), "identity")
                << request.path.toStdString();
            if (request.path.startsWith(folder + u"seg-"_s))
                ++segments;
        }
        EXPECT_GT(segments, 0);
        if (!c.fetchedOnce.isEmpty()) {
            EXPECT_FALSE(service.requests(c.fetchedOnce).isEmpty());
        }
        player.release();
    }
}

} // namespace

TEST(ZlvVlcHlsPlayTest, PlaysEveryKindOfTheSampleStreams) {
    zlv::test::runInOwnProcess(u"ZlvVlcHlsPlayTest.DISABLED_PlaysEveryKindOfTheSampleStreamsAlone"_s,
                               8 * kWaitMs);
}
