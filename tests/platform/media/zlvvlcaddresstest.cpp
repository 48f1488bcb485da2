/*
 * Checks which addresses may be played and how they are encoded, directly and through the relay.
 * Both conversions are expected to return an empty result for a refused address, so callers can
 * test for that. No media is fetched here; only the last test opens a relay session.
 */
#include "platform/media/zlvvlcaddress.h"
#include "platform/media/zlvvlcrelay.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvVlcAddress, OnlyHttpAndHttpsWithAHostAreAllowed) {
    struct Case {
        QString address;
        bool allowed;
    };
    const Case cases[] = {
        {u"https://127.0.0.1:8443/media/sample-ld.mp4"_s, true},
        {u"http://cdn.example.com/a.m3u8?auth_key=1-0-0-abc"_s, true},
        {u"HTTPS://CDN.EXAMPLE.COM/A.MP4"_s, true},
        {u"  https://cdn.example.com/a.mp4  "_s, true},
        {u"file:///etc/passwd"_s, false},
        {u"/home/user/video.mp4"_s, false},
        {u"video.mp4"_s, false},
        {u"ftp://example.com/a.mp4"_s, false},
        {u"rtsp://example.com/stream"_s, false},
        {u"smb://server/share/a.mp4"_s, false},
        {u"screen://"_s, false},
        {u"v4l2:///dev/video0"_s, false},
        {u"http/mp4://example.com/a.mp4"_s, false},
        {u"http:///etc/passwd"_s, false},
        {u"https://"_s, false},
        {u""_s, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZlvVlcAddress::isAllowed(c.address), c.allowed) << c.address.toStdString();
}

TEST(ZlvVlcAddress, MrlIsPercentEncoded) {
    // The space becomes %20 and 视 its three UTF-8 bytes, %E8%A7%86, while the query stays as it
    // is.
    EXPECT_EQ(ZlvVlcAddress::toMrl(u"https://cdn.example.com/a b/视频.mp4?x=1"_s),
              QByteArray("https://cdn.example.com/a%20b/%E8%A7%86%E9%A2%91.mp4?x=1"));
    EXPECT_TRUE(ZlvVlcAddress::toMrl(u"file:///tmp/a.mp4"_s).isEmpty());
}

TEST(ZlvVlcAddress, RelayedMrlStandsForTheAddressOnTheRelay) {
    const ZlvVlcRelay::Session session = ZlvVlcRelay::openSession();
    const QString address = u"https://cdn.example.com/a b.mp4?x=1"_s;
    const QUrl relayed = QUrl::fromEncoded(ZlvVlcAddress::toRelayedMrl(address, session));
    EXPECT_EQ(relayed.host(), u"127.0.0.1"_s);
    // The relay gives back the encoded form, so the expected side goes through toMrl() too.
    EXPECT_EQ(ZlvVlcRelay::original(relayed), QUrl::fromEncoded(ZlvVlcAddress::toMrl(address)));
    for (const auto &refused : {u"file:///tmp/a.mp4"_s, u"smb://server/a.mp4"_s, u"https://"_s})
        EXPECT_TRUE(ZlvVlcAddress::toRelayedMrl(refused, session).isEmpty()) << refused.toStdString();
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this close.
    ZlvVlcRelay::closeSession(session);
}
