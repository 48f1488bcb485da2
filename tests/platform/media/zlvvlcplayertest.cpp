#include "platform/media/zlvvlcplayer.h"
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcrelay.h"
#include "platform/media/zlvvlcsurface.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "tests/support/zlvownprocess.h"
#include "tests/support/zlvshortclip.h"
#include "zlvmediatestsupport.h"
#include "zlvplainhttpserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class ZlvVlcPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZlvMediaTestSupport::ensureSilentEngine();
        ASSERT_TRUE(m_service.listen(0));
    }
    void TearDown() override {
        ZlvVlcRelay::setIdleTimeoutForTesting(std::nullopt);
        ZlvVlcRelay::setHeadDeadlineForTesting(std::nullopt);
    }

    [[nodiscard]] QString clip(const QString &clarity = u"ld"_s) const {
        return m_service.origin() + u"/media/sample-"_s + clarity + u".mp4"_s;
    }

    ZlvSampleService m_service;
};

// Where a surface draws its picture in each of its paints that has one, in order.
class PaintedPictures final : public QObject {
public:
    explicit PaintedPictures(ZlvVlcSurface &surface)
        : m_surface(surface) {
        surface.installEventFilter(this);
    }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // Just before the paint itself, which draws into this same rectangle.
        if (event->type() == QEvent::Paint && !m_surface.pictureRect().isEmpty())
            rects.append(m_surface.pictureRect());
        return false;
    }

private:
    ZlvVlcSurface &m_surface;
};

} // namespace

TEST_F(ZlvVlcPlayerTest, RefusesAddressesThatAreNotHttpWithAConsoleLine) {
    ZlvVlcPlayer player(7);
    ASSERT_TRUE(player.open(clip(), false));
    ZlvConsoleCapture console;
    for (const auto &address : {u"file:///etc/passwd"_s, u"/etc/passwd"_s, u"smb://server/x.mp4"_s}) {
        EXPECT_FALSE(player.open(address));
        EXPECT_FALSE(player.insert(0, address));
    }
    EXPECT_TRUE(console.contains(u"player 7: refused to open an address with the scheme \"file\""_s));
    EXPECT_TRUE(console.contains(u"\"smb\""_s));
    // The earlier playlist is untouched and the secret-bearing rest of an address is not printed.
    EXPECT_EQ(player.addresses(), QStringList{clip()});
    EXPECT_FALSE(console.contains(u"passwd"_s));
}

TEST_F(ZlvVlcPlayerTest, StartsEmptyAndKeepsPlaylistIndexesOnInsertAndRemove) {
    ZlvVlcPlayer player(1);
    EXPECT_EQ(player.currentIndex(), -1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.duration(), 0);
    EXPECT_EQ(player.rate(), 1.0);
    player.play(); // nothing to play: no effect
    EXPECT_EQ(player.currentIndex(), -1);

    ASSERT_TRUE(player.openPlaylist({clip(u"ld"_s), u"file:///x.mp4"_s, clip(u"sd"_s)}, false));
    EXPECT_EQ(player.addresses(), (QStringList{clip(u"ld"_s), clip(u"sd"_s)}));
    EXPECT_EQ(player.currentIndex(), 0);

    ASSERT_TRUE(player.insert(0, clip(u"hd"_s))); // before the current item
    EXPECT_EQ(player.currentIndex(), 1);
    player.remove(0);
    EXPECT_EQ(player.currentIndex(), 0);
    player.remove(5); // out of range: ignored
    EXPECT_EQ(player.count(), 2);

    // Replacing the current item: removed, then a new one inserted at its index becomes current.
    player.remove(0);
    ASSERT_TRUE(player.insert(0, clip(u"hd"_s)));
    EXPECT_EQ(player.currentIndex(), 0);
    EXPECT_EQ(player.addresses(), (QStringList{clip(u"hd"_s), clip(u"sd"_s)}));
    // replace() checks the address before anything goes.
    EXPECT_FALSE(player.replace(0, u"file:///x.mp4"_s));
    EXPECT_FALSE(player.replace(2, clip(u"ld"_s)));
    EXPECT_EQ(player.addresses(), (QStringList{clip(u"hd"_s), clip(u"sd"_s)}));
    ASSERT_TRUE(player.replace(0, clip(u"ld"_s)));
    EXPECT_EQ(player.addresses(), (QStringList{clip(u"ld"_s), clip(u"sd"_s)}));
    EXPECT_EQ(player.currentIndex(), 0);

    QSignalSpy index(&player, &ZlvVlcPlayer::currentIndexChanged);
    ASSERT_TRUE(index.wait(kWaitMs));
    EXPECT_EQ(index.last().at(0).toInt(), 0);
}

TEST_F(ZlvVlcPlayerTest, ReleasedPlayerIgnoresEveryCall) {
    ZlvVlcPlayer player(2);
    ASSERT_TRUE(player.open(clip(), false));
    player.release();
    player.release();
    EXPECT_TRUE(player.isReleased());
    EXPECT_FALSE(player.open(clip()));
    EXPECT_FALSE(player.insert(0, clip()));
    player.play();
    player.pause();
    player.seek(100);
    player.next();
    player.setRate(2.0);
    player.setVolume(0.0);
    player.stop();
    EXPECT_EQ(player.count(), 0);
    EXPECT_TRUE(player.latestFrame().isNull());
}

TEST_F(ZlvVlcPlayerTest, PlaysAClipOverHttpsWithFramesAndAdvancingPositionToItsEnd) {
    ZlvVlcPlayer player(123);
    QSignalSpy playback(&player, &ZlvVlcPlayer::playbackChanged);
    QSignalSpy positions(&player, &ZlvVlcPlayer::positionChanged);
    QSignalSpy index(&player, &ZlvVlcPlayer::currentIndexChanged);
    ASSERT_TRUE(player.open(zlv::test::serveShortClip(m_service)));

    ZLV_WAIT_FOR(player.isPlaying(), kWaitMs);
    ZLV_WAIT_FOR(player.frameCount() >= 5, kWaitMs);
    ZLV_WAIT_FOR(player.position() >= 500, kWaitMs);
    EXPECT_GT(player.duration(), 2000);
    EXPECT_LT(player.duration(), 4000);
    EXPECT_FALSE(player.latestFrame().isNull());
    EXPECT_EQ(player.videoSize(), QSize(320, 180));
    ASSERT_GE(index.count(), 1);
    EXPECT_EQ(index.first().at(0).toInt(), 0);
    EXPECT_EQ(player.currentIndex(), 0);

    // The position only moves forward while playing.
    qint64 last = -1;
    for (const auto &event : std::as_const(positions)) {
        EXPECT_GE(event.at(0).toLongLong(), last);
        last = event.at(0).toLongLong();
    }

    // At the end: not playing, completed, and it stays there.
    ZLV_WAIT_FOR(player.isCompleted(), kWaitMs) << " at " << player.position() << " of " << player.duration();
    EXPECT_FALSE(player.isPlaying());
    ASSERT_FALSE(playback.isEmpty());
    EXPECT_EQ(playback.last(), (QList<QVariant>{false, true}));
    EXPECT_EQ(player.currentIndex(), 0);

    // play() after the end starts the item again; the completed flag clears.
    player.play();
    ZLV_WAIT_FOR(player.isPlaying(), kWaitMs);
    EXPECT_FALSE(player.isCompleted());
    ZLV_WAIT_FOR(player.position() > 0 && player.position() < 2000, kWaitMs);
}

TEST_F(ZlvVlcPlayerTest, SeeksBackWhilePlayingAndAppliesASeekGivenBeforeStart) {
    ZlvVlcPlayer player(5);
    ASSERT_TRUE(player.open(clip(), false));
    player.seek(2000); // before the medium has started: applied once it plays
    QSignalSpy positions(&player, &ZlvVlcPlayer::positionChanged);
    player.play();
    ZLV_WAIT_FOR(!positions.isEmpty() && positions.last().at(0).toLongLong() > 0, kWaitMs);
    for (const auto &event : std::as_const(positions)) {
        if (event.at(0).toLongLong() > 0) {
            EXPECT_GE(event.at(0).toLongLong(), 1900);
        }
    }

    // Paused past the middle, a seek back to the start is reported.
    player.pause();
    ZLV_WAIT_FOR(!player.isPlaying(), kWaitMs);
    player.seek(0);
    player.play();
    ZLV_WAIT_FOR(player.isPlaying() && player.position() < 1500, kWaitMs);
}

TEST_F(ZlvVlcPlayerTest, ReleaseWhilePlayingReturnsAndReportsNothingMore) {
    ZlvVlcPlayer player(9);
    ASSERT_TRUE(player.open(clip(u"hd"_s)));
    ZLV_WAIT_FOR(player.frameCount() >= 3, kWaitMs);
    QSignalSpy frames(&player, &ZlvVlcPlayer::frameReady);
    QSignalSpy positions(&player, &ZlvVlcPlayer::positionChanged);
    player.release();
    EXPECT_TRUE(player.isReleased());
    EXPECT_FALSE(player.isPlaying());
    // Events that were already on their way are dropped.
    EXPECT_FALSE(positions.wait(500));
    EXPECT_EQ(frames.count(), 0);
}

TEST_F(ZlvVlcPlayerTest, PlayersAreDestroyedAtAnyMomentOfTheirStart) {
    // Straight after open, while opening, and while the first pictures arrive.
    for (int wait = 0; wait < 3; ++wait) {
        auto player = std::make_unique<ZlvVlcPlayer>(10 + wait);
        ASSERT_TRUE(player->open(clip()));
        if (wait == 1) {
            ZLV_WAIT_FOR(player->isPlaying(), kWaitMs);
        }
        if (wait == 2) {
            ZLV_WAIT_FOR(player->frameCount() > 0, kWaitMs);
        }
        player.reset();
    }
}

TEST_F(ZlvVlcPlayerTest, PlayersWithTheSameIdShareNothing) {
    ZlvVlcPlayer first(42);
    ZlvVlcPlayer second(42);
    ASSERT_TRUE(first.open(clip(u"ld"_s)));
    ASSERT_TRUE(second.open(clip(u"sd"_s)));
    // A picture is counted on libVLC's thread; its shape reaches the player a moment later.
    ZLV_WAIT_FOR(first.videoSize().isValid() && second.videoSize().isValid(), kWaitMs);
    EXPECT_NE(first.videoSize(), second.videoSize());
    first.release();
    const quint64 before = second.frameCount();
    ZLV_WAIT_FOR(second.frameCount() > before, kWaitMs);
    EXPECT_TRUE(second.isPlaying() || second.isCompleted());
}

TEST_F(ZlvVlcPlayerTest, ReplacingTheCurrentItemPlaysTheNewOneFromTheLastPosition) {
    // The clarity switch: pause, remove the current item, insert another at its index, play, seek.
    ZlvVlcPlayer player(123);
    ASSERT_TRUE(player.open(clip(u"ld"_s)));
    ZLV_WAIT_FOR(player.position() >= 800, kWaitMs);
    const QSize ldSize = player.videoSize();
    const qint64 at = player.position();
    const int index = player.currentIndex();
    player.pause();
    player.remove(index);
    ASSERT_TRUE(player.insert(index, clip(u"sd"_s)));
    player.play();
    player.seek(at);

    ZLV_WAIT_FOR(player.isPlaying() && player.videoSize() != ldSize, kWaitMs);
    ZLV_WAIT_FOR(player.position() >= at - 100, kWaitMs);
    EXPECT_EQ(player.addresses(), QStringList{clip(u"sd"_s)});
    EXPECT_EQ(player.currentIndex(), index);
}

TEST_F(ZlvVlcPlayerTest, NextMovesOnAndStopsAtTheLastItem) {
    ZlvVlcPlayer player(3);
    QSignalSpy index(&player, &ZlvVlcPlayer::currentIndexChanged);
    ASSERT_TRUE(player.openPlaylist({clip(u"ld"_s), clip(u"sd"_s)}));
    ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
    const QSize first = player.videoSize();
    player.next();
    EXPECT_EQ(player.currentIndex(), 1);
    ZLV_WAIT_FOR(player.isPlaying() && player.videoSize() != first, kWaitMs);
    ZLV_WAIT_FOR(!index.isEmpty() && index.last().at(0).toInt() == 1, kWaitMs);
    player.next(); // the last item: nothing happens
    EXPECT_EQ(player.currentIndex(), 1);
}

TEST_F(ZlvVlcPlayerTest, PlayAtPlaysThatItemAndAppliesALaterSeekOnceItPlays) {
    ZlvVlcPlayer player(5);
    ASSERT_TRUE(player.openPlaylist({clip(u"ld"_s), clip(u"sd"_s)}));
    ZLV_WAIT_FOR(player.position() >= 1200, kWaitMs);
    const QSize first = player.videoSize();
    player.playAt(7); // outside the playlist: ignored
    EXPECT_EQ(player.currentIndex(), 0);
    QSignalSpy positions(&player, &ZlvVlcPlayer::positionChanged);
    player.playAt(1);
    player.seek(1500);
    EXPECT_EQ(player.currentIndex(), 1);
    ZLV_WAIT_FOR(player.isPlaying() && player.videoSize() != first, kWaitMs);
    // The new item starts where the seek put it, not at its beginning.
    const auto firstMoved = [&]() -> qint64 {
        for (const auto &event : positions)
            if (event.at(0).toLongLong() > 0)
                return event.at(0).toLongLong();
        return -1;
    };
    ZLV_WAIT_FOR(firstMoved() > 0, kWaitMs);
    EXPECT_GE(firstMoved(), 1400);
}

TEST_F(ZlvVlcPlayerTest, RateAndVolumeAreReported) {
    ZlvVlcPlayer player(4);
    QSignalSpy rate(&player, &ZlvVlcPlayer::rateChanged);
    QSignalSpy volume(&player, &ZlvVlcPlayer::volumeChanged);
    ASSERT_TRUE(player.open(clip()));
    ZLV_WAIT_FOR(player.isPlaying(), kWaitMs);
    player.setRate(1.5);
    EXPECT_EQ(player.rate(), 1.5);
    ASSERT_TRUE(rate.wait(kWaitMs));
    EXPECT_EQ(rate.last().at(0).toDouble(), 1.5);
    player.setRate(0.0); // not a speed
    EXPECT_EQ(player.rate(), 1.5);

    player.setVolume(0.0);
    ZLV_WAIT_FOR(player.volume() == 0.0, kWaitMs);
    player.setVolume(100.0);
    ZLV_WAIT_FOR(player.volume() == 100.0, kWaitMs);
    ASSERT_GE(volume.count(), 2);
    EXPECT_EQ(volume.last().at(0).toDouble(), 100.0);
}

TEST_F(ZlvVlcPlayerTest, PlaylistFileOfHttpEntriesIsPlayedAndOneNamingAnythingElseIsNot) {
    // Relative entries are taken against the playlist file's own address.
    const QString m3u = u"#EXTM3U\n"_s + clip(u"sd"_s) + u"\nsample-hd.mp4\n/media/sample-ld.mp4\n"_s;
    const auto serve = [this](const QString &path, const QString &body) {
        m_service.addPlainRoute(
            u"GET"_s, path,
            [body](const ZlvSampleRequest &) {
                return ZlvSampleReply::bytes(body.toUtf8(), "audio/x-mpegurl");
            },
            false, false);
    };
    serve(u"/media/list.m3u"_s, m3u);
    serve(u"/media/local.m3u"_s, m3u + u"file:///etc/hostname\n"_s);
    serve(u"/media/smb.m3u"_s, m3u + u"smb://server/share/a.mp4\n"_s);

    ZlvVlcPlayer player(6);
    ASSERT_TRUE(player.open(m_service.origin() + u"/media/list.m3u"_s));
    ZLV_WAIT_FOR(player.addresses() == (QStringList{clip(u"sd"_s), clip(u"hd"_s), clip(u"ld"_s)}), kWaitMs);
    ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
    EXPECT_EQ(player.currentIndex(), 0);

    // A playlist is passed whole or not at all.
    for (const auto &[path, scheme] :
         {std::pair{u"/media/local.m3u"_s, u"file"_s}, {u"/media/smb.m3u"_s, u"smb"_s}}) {
        SCOPED_TRACE(path.toStdString());
        ZlvConsoleCapture console;
        ZlvVlcPlayer refused(6);
        QSignalSpy errors(&refused, &ZlvVlcPlayer::errorOccurred);
        ASSERT_TRUE(refused.open(m_service.origin() + path));
        ZLV_WAIT_FOR(!errors.isEmpty() || refused.frameCount() > 0, kWaitMs);
        EXPECT_EQ(refused.frameCount(), 0u);
        EXPECT_EQ(refused.addresses(), QStringList{m_service.origin() + path});
        EXPECT_TRUE(console.contains(
            u"media relay: refused a media playlist naming an entry with the scheme \"%1\""_s.arg(scheme)));
    }
}

TEST_F(ZlvVlcPlayerTest, APlaylistFileFetchedOverHttpsPlaysNoEntryInTheClear) {
    // Its entries in the clear could be read or changed on the way; nothing asks for them. The
    // player leaves them out of an XSPF list it expands itself; an M3U one is refused whole.
    ZlvPlainHttpServer plain;
    const QByteArray inTheClear = plain.origin() + "/media/sample-ld.mp4";
    const QByteArray secure = clip(u"sd"_s).toUtf8();
    const struct {
        const char *name;
        QByteArray type;
        QByteArray body;
        QString refusal;
        bool played;
    } cases[] = {
        {"list.xspf", "application/xspf+xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<playlist version=\"1\" "
         "xmlns=\"http://xspf.org/ns/0/\">"
         "<trackList><track><location>" +
             inTheClear + "</location></track><track><location>" + secure +
             "</location></track></trackList></playlist>\n",
         u"player 34: left out an entry with the scheme \"http\" of a playlist fetched over https"_s, true},
        {"list.m3u", "audio/x-mpegurl", "#EXTM3U\n" + inTheClear + "\n" + secure + "\n",
         u"media relay: refused a media playlist naming an entry with the scheme \"http\""_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = u"/media/"_s + QLatin1StringView(c.name);
        m_service.addPlainRoute(
            u"GET"_s, path,
            [body = c.body, type = c.type](const ZlvSampleRequest &) {
                return ZlvSampleReply::bytes(body, type);
            },
            false, false);
        ZlvConsoleCapture console;
        ZlvVlcPlayer player(34);
        QSignalSpy errors(&player, &ZlvVlcPlayer::errorOccurred);
        ASSERT_TRUE(player.open(m_service.origin() + path));
        if (c.played) {
            ZLV_WAIT_FOR(player.addresses() == QStringList{clip(u"sd"_s)}, kWaitMs);
            ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
        } else {
            ZLV_WAIT_FOR(!errors.isEmpty() || player.frameCount() > 0, kWaitMs);
            EXPECT_EQ(player.frameCount(), 0u);
        }
        EXPECT_TRUE(console.contains(c.refusal));
        EXPECT_TRUE(plain.requests().isEmpty());
    }
}

TEST_F(ZlvVlcPlayerTest, ServerRedirectToALocalFileIsNotFollowed) {
    // The clip as a local file, and https addresses the server redirects there and elsewhere off
    // the network.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString local = dir.filePath(u"local.mp4"_s);
    ASSERT_TRUE(QFile::copy(ZlvSampleClips::defaultFolder() + u"/sample-ld.mp4"_s, local));
    struct Case {
        QByteArray location;
        QString refusedScheme; // empty: not refused, only never read from this machine
    };
    const Case cases[] = {
        {QUrl::fromLocalFile(local).toEncoded(), u"file"_s},
        {"smb://127.0.0.1/share/local.mp4", u"smb"_s},
        // A bare path is a reference on the same server: asked for there, which has no such file.
        {local.toUtf8(), {}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        const QString path = u"/media/moved-%1.mp4"_s.arg(++n);
        ZlvMediaTestSupport::addRedirect(m_service, path, c.location);

        ZlvConsoleCapture console;
        ZlvVlcPlayer player(8);
        QSignalSpy errors(&player, &ZlvVlcPlayer::errorOccurred);
        ASSERT_TRUE(player.open(m_service.origin() + path));
        ZLV_WAIT_FOR(!m_service.requests(path).isEmpty(), kWaitMs);
        ZLV_WAIT_FOR(!errors.isEmpty() || player.isCompleted() || player.frameCount() > 0, kWaitMs);
        EXPECT_EQ(player.frameCount(), 0u);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(player.isCompleted());
        if (c.refusedScheme.isEmpty()) {
            EXPECT_FALSE(m_service.requests(local).isEmpty());
            EXPECT_FALSE(console.contains(u"refused a server redirect"_s));
        } else {
            EXPECT_TRUE(console.contains(
                u"media relay: refused a server redirect to an address with the scheme \"%1\""_s.arg(
                    c.refusedScheme)));
            EXPECT_FALSE(console.contains(dir.path()));
        }
    }
}

TEST_F(ZlvVlcPlayerTest, ServerRedirectsToHttpsAreFollowed) {
    // A CDN's usual answers: another path of the same server, or another server altogether.
    ZlvSampleService cdn;
    ASSERT_TRUE(cdn.listen(0));
    ZlvMediaTestSupport::addRedirect(m_service, u"/media/here.mp4"_s, "/media/sample-sd.mp4");
    ZlvMediaTestSupport::addRedirect(m_service, u"/media/there.mp4"_s,
                                     cdn.origin().toUtf8() + "/media/sample-ld.mp4");
    struct Case {
        QString path;
        ZlvSampleService *server;
        QString servedPath;
    };
    const Case cases[] = {
        {u"/media/here.mp4"_s, &m_service, u"/media/sample-sd.mp4"_s},
        {u"/media/there.mp4"_s, &cdn, u"/media/sample-ld.mp4"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ZlvVlcPlayer player(20);
        ASSERT_TRUE(player.open(m_service.origin() + c.path));
        ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
        EXPECT_FALSE(c.server->requests(c.servedPath).isEmpty());
        EXPECT_EQ(player.addresses(), QStringList{m_service.origin() + c.path});
    }
}

TEST_F(ZlvVlcPlayerTest, ReleasingThePlayerClosesItsRelayPortAndConnectionsAtOnce) {
    ZlvVlcPlayer player(30);
    ASSERT_TRUE(player.open(clip()));
    ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
    const QUrl relayed = QUrl::fromEncoded(player.relayedMrl(clip()));
    ASSERT_FALSE(relayed.isEmpty());
    // A connection of the player's whose request has not ended yet.
    QTcpSocket waiting;
    waiting.connectToHost(relayed.host(), static_cast<quint16>(relayed.port()));
    ASSERT_TRUE(waiting.waitForConnected(kWaitMs));
    waiting.write("GET " + relayed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\n");
    ZLV_WAIT_FOR(ZlvVlcRelay::connectionCountForTesting() > 0, kWaitMs);

    player.release();
    EXPECT_EQ(ZlvVlcRelay::connectionCountForTesting(), 0);
    ZLV_WAIT_FOR(waiting.state() == QAbstractSocket::UnconnectedState, kWaitMs);
    QTcpSocket later;
    later.connectToHost(relayed.host(), static_cast<quint16>(relayed.port()));
    EXPECT_FALSE(later.waitForConnected(kWaitMs));
    EXPECT_TRUE(player.relayedMrl(clip()).isEmpty());
}

TEST_F(ZlvVlcPlayerTest, APausedPlayerResumesAfterTheRelayEndedItsIdleConnections) {
    ZlvVlcRelay::setIdleTimeoutForTesting(std::chrono::milliseconds(2000));
    ZlvVlcPlayer player(31);
    ASSERT_TRUE(player.open(zlv::test::serveShortClip(m_service)));
    ZLV_WAIT_FOR(player.position() > 300, kWaitMs);
    player.pause();
    ZLV_WAIT_FOR(!player.isPlaying(), kWaitMs);
    ZLV_WAIT_FOR(ZlvVlcRelay::connectionCountForTesting() == 0, kWaitMs);
    const quint64 frames = player.frameCount();
    player.play();
    ZLV_WAIT_FOR(player.isCompleted(), kWaitMs);
    EXPECT_GT(player.frameCount(), frames);
}

// Run by the test below, in a process of its own.
TEST_F(ZlvVlcPlayerTest, DISABLED_PlaysAnHlsPlaylistOfAbsoluteAddresses) {
    // The playlist on one server names its segments on another by absolute addresses.
    ZlvSampleService cdn;
    ASSERT_TRUE(cdn.listen(0));
    QString playlist = u"#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"_s;
    for (int i = 0; i < 3; ++i) {
        const QString name = u"/hls/seg%1.ts"_s.arg(i);
        QFile file(QStringLiteral(ZLV_TEST_HLS_DIR) + name.mid(4));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        cdn.addPlainRoute(
            u"GET"_s, name,
            [bytes](const ZlvSampleRequest &) { return ZlvSampleReply::bytes(bytes, "video/mp2t"); }, false,
            false);
        playlist += u"#EXTINF:1.0,\n"_s + cdn.origin() + name + u"\n"_s;
    }
    playlist += u"#EXT-X-ENDLIST\n"_s;
    m_service.addPlainRoute(
        u"GET"_s, u"/hls/list.m3u8"_s,
        [playlist](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes(playlist.toUtf8(), "application/vnd.apple.mpegurl");
        },
        false, false);

    ZlvVlcPlayer player(32);
    ASSERT_TRUE(player.open(m_service.origin() + u"/hls/list.m3u8"_s));
    ZLV_WAIT_FOR(player.frameCount() > 0, kWaitMs);
    ZLV_WAIT_FOR(player.isCompleted(), kWaitMs);
    for (int i = 0; i < 3; ++i) {
        const QList<ZlvSampleRequest> requests = cdn.requests(u"/hls/seg%1.ts"_s.arg(i));
        ASSERT_FALSE(requests.isEmpty()) << i;
        // The relay asks for content as the server keeps it; libVLC's own requests never say so.
        for (const ZlvSampleRequest &request : requests)
            EXPECT_EQ(request.header(u"Accept-Encoding"_s).toStdString(), "identity") << i;
    }
}

TEST_F(ZlvVlcPlayerTest, PlaysAnHlsPlaylistOfAbsoluteAddressesWithEverySegmentThroughTheRelay) {
    zlv::test::runInOwnProcess(u"ZlvVlcPlayerTest.DISABLED_PlaysAnHlsPlaylistOfAbsoluteAddresses"_s,
                               4 * kWaitMs);
}

// Run by the test below, in a process of its own.
TEST_F(ZlvVlcPlayerTest, DISABLED_DrawsHlsStreamsInTheirTrueShapeFromTheFirstPictureAlone) {
    // Media playlists without a master, one address per clarity, as the video pages play them.
    for (const auto &name : {u"sd"_s, u"hd"_s, u"wide"_s, u"aes"_s})
        ZlvMediaTestSupport::serveHlsStream(m_service, name);
    const auto stream = [this](const QString &name) -> QString {
        return m_service.origin() + u"/hls/"_s + name + u"/list.m3u8"_s;
    };
    const struct {
        const char *name;
        QString first;
        QString switchedTo; // a clarity switch once the first plays; empty for none
    } cases[] = {
        {"640 x 360", stream(u"sd"_s), {}},
        {"1280 x 720", stream(u"hd"_s), {}},
        {"480 x 360 of 4:3 pixels", stream(u"wide"_s), {}},
        {"AES-128 segments", stream(u"aes"_s), {}},
        {"a clarity switch from 640 x 360 to 1280 x 720", stream(u"sd"_s), stream(u"hd"_s)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ZlvVlcPlayer player(79);
        ZlvVlcSurface surface(&player);
        surface.resize(768, 432);
        surface.show();
        PaintedPictures painted(surface);
        ASSERT_TRUE(player.open(c.first));
        ZLV_WAIT_FOR(painted.rects.size() >= 3, kWaitMs);
        if (!c.switchedTo.isEmpty()) {
            // As the desktop player switches: the new address in place, then played from here.
            const qint64 at = player.position();
            ASSERT_TRUE(player.replace(0, c.switchedTo));
            player.pause();
            player.playAt(0);
            player.seek(at);
            const qsizetype before = painted.rects.size();
            ZLV_WAIT_FOR(painted.rects.size() >= before + 3, kWaitMs);
        }
        EXPECT_THAT(painted.rects, ::testing::Each(QRect(0, 0, 768, 432)));
    }

    // Stopped on its first picture, as a clarity switch under the VIP overlay is, libVLC reads no
    // further; the picture it shows has its true shape all the same.
    ZlvVlcPlayer cued(80);
    ZlvVlcSurface surface(&cued);
    surface.resize(768, 432);
    surface.show();
    PaintedPictures painted(surface);
    ASSERT_TRUE(cued.open(stream(u"sd"_s), false));
    cued.cueAt(0);
    ZLV_WAIT_FOR(!painted.rects.isEmpty(), kWaitMs);
    EXPECT_FALSE(cued.isPlaying());
    EXPECT_THAT(painted.rects, ::testing::Each(QRect(0, 0, 768, 432)));
}

TEST_F(ZlvVlcPlayerTest, DrawsHlsStreamsInTheirTrueShapeFromTheFirstPicture) {
    zlv::test::runInOwnProcess(
        u"ZlvVlcPlayerTest.DISABLED_DrawsHlsStreamsInTheirTrueShapeFromTheFirstPictureAlone"_s, 4 * kWaitMs);
}

// Run by the test below, in a process of its own.
TEST_F(ZlvVlcPlayerTest, DISABLED_PlaysAnHlsPlaylistAnsweredByRangeFromOneRequestAlone) {
    ZlvMediaTestSupport::serveHlsStream(m_service, u"sd"_s);
    const QString path = u"/hls/sd/list.m3u8"_s;
    ZlvVlcPlayer player(35);
    ASSERT_TRUE(player.open(m_service.origin() + path));
    ZLV_WAIT_FOR(player.isCompleted(), kWaitMs);
    EXPECT_GT(player.frameCount(), 0u);
    // libVLC asks by range and the server answers 206 with the whole file: that is the playlist.
    const QList<ZlvSampleRequest> requests = m_service.requests(path);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().header(u"Range"_s), u"bytes=0-"_s);
}

TEST_F(ZlvVlcPlayerTest, PlaysAnHlsPlaylistAnsweredByRangeFromOneRequest) {
    zlv::test::runInOwnProcess(
        u"ZlvVlcPlayerTest.DISABLED_PlaysAnHlsPlaylistAnsweredByRangeFromOneRequestAlone"_s, 4 * kWaitMs);
}

// Run by the test below, in a process of its own.
TEST_F(ZlvVlcPlayerTest, DISABLED_AnHlsPlaylistFetchedOverHttpsNamingASegmentInTheClearFailsAlone) {
    ZlvMediaTestSupport::serveHlsStream(m_service, u"sd"_s);
    ZlvPlainHttpServer plain;
    QFile second(QStringLiteral(ZLV_TEST_HLS_DIR) + u"/sd/seg1.ts"_s);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray bytes = second.readAll();
    plain.answer("/hls/sd/seg1.ts", "HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " +
                                        QByteArray::number(bytes.size()) + "\r\nConnection: close\r\n\r\n" +
                                        bytes);
    const QByteArray playlist =
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n"
        "#EXT-X-PLAYLIST-TYPE:VOD\n#EXTINF:1.0,\n" +
        m_service.origin().toUtf8() + "/hls/sd/seg0.ts\n#EXTINF:1.0,\n" + plain.origin() +
        "/hls/sd/seg1.ts\n#EXT-X-ENDLIST\n";
    m_service.addPlainRoute(
        u"GET"_s, u"/hls/mixed.m3u8"_s,
        [playlist](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes(playlist, "application/vnd.apple.mpegurl");
        },
        false, false);

    // Not half a programme that ends early: a failure the person sees.
    ZlvConsoleCapture console;
    ZlvVlcPlayer player(36);
    QSignalSpy errors(&player, &ZlvVlcPlayer::errorOccurred);
    ASSERT_TRUE(player.open(m_service.origin() + u"/hls/mixed.m3u8"_s));
    ZLV_WAIT_FOR(!errors.isEmpty() || player.isCompleted(), kWaitMs);
    EXPECT_FALSE(player.isCompleted());
    EXPECT_EQ(player.frameCount(), 0u);
    EXPECT_TRUE(m_service.requests(u"/hls/sd/seg0.ts"_s).isEmpty());
    EXPECT_TRUE(plain.requests().isEmpty());
    EXPECT_TRUE(console.contains(
        u"media relay: refused a media playlist naming an entry with the scheme \"http\""_s));
}

TEST_F(ZlvVlcPlayerTest, AnHlsPlaylistFetchedOverHttpsNamingASegmentInTheClearFails) {
    zlv::test::runInOwnProcess(
        u"ZlvVlcPlayerTest.DISABLED_AnHlsPlaylistFetchedOverHttpsNamingASegmentInTheClearFailsAlone"_s,
        4 * kWaitMs);
}

namespace {

// Another process's connections to one port that send nothing, each one the relay closes opened
// again: a fixed number at once, reopened every few milliseconds up to a bound, on loopback.
class IdleFlood final : public QObject {
public:
    IdleFlood(const QUrl &target, int size)
        : m_target(target) {
        for (int i = 0; i < size; ++i) {
            m_sockets.push_back(std::make_unique<QTcpSocket>());
            m_sockets.back()->connectToHost(target.host(), static_cast<quint16>(target.port()));
        }
        connect(&m_reopen, &QTimer::timeout, this, &IdleFlood::reopen);
        m_reopen.start(20);
    }
    // Closed by the relay so far.
    [[nodiscard]] int closed() const { return m_closed; }
    void stop() { m_reopen.stop(); }
    [[nodiscard]] bool allClosed() const {
        return std::all_of(m_sockets.begin(), m_sockets.end(), [](const auto &socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
    }
    // How many are still connected and how many still connecting, for a failure's message.
    [[nodiscard]] std::string openStates() const {
        const auto count = [this](QAbstractSocket::SocketState state) {
            return std::count_if(m_sockets.begin(), m_sockets.end(),
                                 [state](const auto &socket) { return socket->state() == state; });
        };
        return std::to_string(count(QAbstractSocket::ConnectedState)) + " connected, " +
               std::to_string(count(QAbstractSocket::ConnectingState)) + " connecting";
    }

private:
    static constexpr int kMaxReopens = 100000;

    void reopen() {
        for (const auto &socket : m_sockets) {
            if (socket->state() != QAbstractSocket::UnconnectedState)
                continue;
            if (++m_closed > kMaxReopens) {
                stop();
                return;
            }
            socket->connectToHost(m_target.host(), static_cast<quint16>(m_target.port()));
        }
    }

    const QUrl m_target;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    QTimer m_reopen;
    int m_closed = 0;
};

} // namespace

// Run by the test below, in a process of its own.
TEST_F(ZlvVlcPlayerTest, DISABLED_PlaysAnHlsStreamToItsEndThroughAFloodOfIdleConnectionsAlone) {
    ZlvMediaTestSupport::serveHlsStream(m_service, u"sd"_s);
    const QString stream = m_service.origin() + u"/hls/sd/list.m3u8"_s;
    ZlvVlcPlayer player(37);
    ASSERT_TRUE(player.open(stream, false));
    const QUrl relayed = QUrl::fromEncoded(player.relayedMrl(stream));
    ASSERT_FALSE(relayed.isEmpty());

    // Far more than a port keeps open, there before the player's first request.
    IdleFlood flood(relayed,
                    3 * ZlvVlcRelay::kMaxConnectionsPerPort + ZlvVlcRelay::kMaxWaitingConnectionsPerPort);
    ZLV_WAIT_FOR(flood.closed() > 0, kWaitMs);
    player.play();
    ZLV_WAIT_FOR(player.isCompleted(), kWaitMs);
    // To its end: every segment came through the relay, not an early end on a refused one.
    EXPECT_FALSE(m_service.requests(u"/hls/sd/seg0.ts"_s).isEmpty());
    EXPECT_FALSE(m_service.requests(u"/hls/sd/seg1.ts"_s).isEmpty());
    EXPECT_GT(player.frameCount(), 0u);

    // Those left waiting for a request head are closed once it is overdue.
    flood.stop();
    const bool allClosed = QTest::qWaitFor([&flood] { return flood.allClosed(); }, kWaitMs);
    EXPECT_TRUE(allClosed) << flood.openStates();
}

TEST_F(ZlvVlcPlayerTest, PlaysAnHlsStreamToItsEndThroughAFloodOfIdleConnections) {
    zlv::test::runInOwnProcess(
        u"ZlvVlcPlayerTest.DISABLED_PlaysAnHlsStreamToItsEndThroughAFloodOfIdleConnectionsAlone"_s,
        4 * kWaitMs);
}

TEST_F(ZlvVlcPlayerTest, SurfaceDrawsTheLatestFrameLetterboxedOnBlack) {
    ZlvVlcPlayer player(77);
    ZlvVlcSurface surface(&player);
    surface.resize(582, 335);
    surface.show();
    EXPECT_TRUE(surface.pictureRect().isEmpty());
    ASSERT_TRUE(player.open(clip()));
    ZLV_WAIT_FOR(surface.paintedFrames() >= 2, kWaitMs);

    const QRect picture = surface.pictureRect();
    const QSize video = player.videoSize();
    ASSERT_FALSE(picture.isEmpty());
    // Whole picture inside, centred, the video's shape kept (to a pixel), touching two edges.
    EXPECT_TRUE(surface.rect().contains(picture));
    EXPECT_NEAR(double(picture.width()) / picture.height(), double(video.width()) / video.height(), 0.02);
    EXPECT_TRUE(picture.width() == surface.width() || picture.height() == surface.height());
    EXPECT_LE(std::abs(picture.center().x() - surface.rect().center().x()), 1);
    EXPECT_LE(std::abs(picture.center().y() - surface.rect().center().y()), 1);

    player.pause();
    ZLV_WAIT_FOR(!player.isPlaying(), kWaitMs);
    const QImage shot = surface.grab().toImage();
    if (picture.left() > 1) {
        EXPECT_EQ(shot.pixelColor(0, surface.height() / 2), QColor(Qt::black));
    }
    if (picture.top() > 1) {
        EXPECT_EQ(shot.pixelColor(surface.width() / 2, 0), QColor(Qt::black));
    }
    EXPECT_NE(shot.pixelColor(picture.center()), QColor(Qt::black));
}

TEST_F(ZlvVlcPlayerTest, SurfaceDrawsTheVisiblePictureInItsPixelsShape) {
    // libVLC pads the pictures it hands over (a 640 x 360 one comes as 640 x 368, then 640 x 386);
    // only the visible picture, with its pixels' aspect ratio, is drawn.
    const struct {
        const char *name;
        QString clip;
        QSize slot;
        QRect drawn;
    } cases[] = {
        {"square pixels, a slot of the same shape", clip(u"hd"_s), {768, 432}, {0, 0, 768, 432}},
        {"square pixels, maximised", clip(u"hd"_s), {1280, 720}, {0, 0, 1280, 720}},
        {"square pixels, a taller slot", clip(u"sd"_s), {640, 480}, {0, 60, 640, 360}},
        {"4:3 pixels, 480 x 360 shown 640 x 360", clip(u"wide"_s), {768, 432}, {0, 0, 768, 432}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ZlvVlcPlayer player(78);
        ZlvVlcSurface surface(&player);
        surface.resize(c.slot);
        surface.show();
        ASSERT_TRUE(player.open(c.clip));
        ZLV_WAIT_FOR(surface.paintedFrames() >= 3, kWaitMs);
        EXPECT_EQ(surface.pictureRect(), c.drawn);
        player.pause();
        ZLV_WAIT_FOR(!player.isPlaying(), kWaitMs);
        // The picture reaches the drawn rectangle's edges: no padding rows inside it.
        const QImage shot = surface.grab().toImage();
        const QRect drawn = c.drawn;
        EXPECT_NE(shot.pixelColor(drawn.center().x(), drawn.bottom() - 1), QColor(Qt::black));
        if (drawn.top() > 1) {
            EXPECT_EQ(shot.pixelColor(drawn.center().x(), drawn.top() - 2), QColor(Qt::black));
        }
    }
}

TEST(ZlvVlcSurface, IsBlackWithoutAPlayerOrPicture) {
    ZlvVlcSurface surface;
    surface.resize(60, 40);
    EXPECT_TRUE(surface.pictureRect().isEmpty());
    const QImage shot = surface.grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 20), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
}

TEST(ZlvVlcEngine, TrustsTheProgramsCertificateFolderAndStaysSilentInTests) {
    ZlvMediaTestSupport::ensureSilentEngine();
    const QStringList options = ZlvVlcEngine::defaultOptions();
    EXPECT_TRUE(options.contains(u"--gnutls-dir-trust="_s + ZlvTls::trustedCaDir()));
    EXPECT_TRUE(options.contains(u"--aout=adummy"_s));
    EXPECT_TRUE(options.contains(u"--no-video-title-show"_s));
    EXPECT_TRUE(QFile::exists(ZlvTls::trustedCaPath()));
    EXPECT_EQ(QDir(ZlvTls::trustedCaDir()).entryList(QDir::Files).size(), 1);
    EXPECT_NE(ZlvVlcEngine::instance(), nullptr);
}
