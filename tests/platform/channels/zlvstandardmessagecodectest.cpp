/*
 * Pins the wire format of the standard message codec and its refusal of bad input. Values go
 * through the shared codec instance and are compared with handwritten bytes, decoded again, or
 * both; a message that cannot be decoded gives an empty optional. A value starts with a kind byte,
 * followed where the kind needs it by a size prefix, by padding that aligns wider numbers from the
 * message start, and by little-endian data. The later tests feed false counts, deep nesting and
 * odd map keys, where the decoder has to fail without exhausting the stack or memory.
 */
#include "platform/channels/zlvstandardmessagecodec.h"
#include "tests/platform/channels/zlvwirebytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const ZlvStandardMessageCodec &codec() {
    return ZlvStandardMessageCodec::instance();
}

// On a decoding failure this records a test failure and returns a marker string, so the caller's
// comparison goes on instead of reading an empty optional.
ZlvCodecValue roundTrip(const ZlvCodecValue &value) {
    const auto decoded = codec().decodeMessage(codec().encodeMessage(value));
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(ZlvCodecValue(QStringLiteral("<undecodable>")));
}

// Mixes string, int32 and null keys and nests a list, so that encoding depends on a key order that
// works across kinds.
ZlvCodecMap sampleMap() {
    ZlvCodecMap map;
    map[ZlvCodecValue(QStringLiteral("messageName"))] = ZlvCodecValue(QStringLiteral("kVideoStop"));
    map[ZlvCodecValue(std::int32_t{7})] = ZlvCodecValue(ZlvCodecList{ZlvCodecValue(), ZlvCodecValue(true)});
    map[ZlvCodecValue()] = ZlvCodecValue(2.5);
    return map;
}
} // namespace

TEST(ZlvStandardMessageCodec, EveryKindRoundTripsWithItsKind) {
    // Covers limits and empty containers for the kinds. The int64 value 5 would fit an int32, yet
    // it must return as an int64, which the index check below enforces.
    const std::vector<ZlvCodecValue> values = {
        ZlvCodecValue(),
        ZlvCodecValue(true),
        ZlvCodecValue(false),
        ZlvCodecValue(std::int32_t{0}),
        ZlvCodecValue(std::numeric_limits<std::int32_t>::min()),
        ZlvCodecValue(std::numeric_limits<std::int32_t>::max()),
        ZlvCodecValue(std::int64_t{5}),
        ZlvCodecValue(std::numeric_limits<std::int64_t>::min()),
        ZlvCodecValue(std::numeric_limits<std::int64_t>::max()),
        ZlvCodecValue(0.0),
        ZlvCodecValue(-1.25e300),
        ZlvCodecValue(std::numeric_limits<double>::infinity()),
        ZlvCodecValue(QString()),
        ZlvCodecValue(QStringLiteral("Windows ")),
        ZlvCodecValue(u"更新 vip 信息 \U0001F600"_s),
        ZlvCodecValue(std::vector<std::uint8_t>{}),
        ZlvCodecValue(std::vector<std::uint8_t>{0, 1, 254, 255}),
        ZlvCodecValue(std::vector<std::int32_t>{-1, 0, std::numeric_limits<std::int32_t>::max()}),
        ZlvCodecValue(std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min(), 3}),
        ZlvCodecValue(std::vector<float>{1.5f, -0.0f, 3e38f}),
        ZlvCodecValue(std::vector<double>{0.1, -2.0}),
        ZlvCodecValue(ZlvCodecList{}),
        ZlvCodecValue(ZlvCodecList{ZlvCodecValue(std::int32_t{1}), ZlvCodecValue("a"), ZlvCodecValue(0.5),
                                   ZlvCodecValue(ZlvCodecList{ZlvCodecValue(std::vector<double>{1.0})})}),
        ZlvCodecValue(ZlvCodecMap{}),
        ZlvCodecValue(sampleMap()),
    };
    for (const auto &value : values) {
        const ZlvCodecValue decoded = roundTrip(value);
        EXPECT_EQ(decoded.index(), value.index());
        EXPECT_EQ(decoded, value) << "kind " << value.index();
    }
}

TEST(ZlvStandardMessageCodec, NotANumberRoundTrips) {
    const ZlvCodecValue decoded = roundTrip(ZlvCodecValue(std::numeric_limits<double>::quiet_NaN()));
    // Checked with isnan, because a floating-point NaN does not compare equal even to itself.
    ASSERT_TRUE(decoded.is<double>());
    EXPECT_TRUE(std::isnan(*decoded.get<double>()));
}

TEST(ZlvStandardMessageCodec, WritesTheStandardWireFormat) {
    struct Case {
        ZlvCodecValue value;
        QByteArray wire;
    };
    // Each row is checked in both directions. Numbers have their low byte first, so -2, or
    // 0xfffffffe, is written as fe ff ff ff. A string's size counts UTF-8 bytes, not characters:
    // the single letter é has size 2. In an int32 list the kind and count take offsets 0 and 1, so
    // two zero bytes move the first element to offset 4; int64 and float64 elements need six to
    // reach offset 8.
    const std::vector<Case> cases = {
        {ZlvCodecValue(), bytes({0})},
        {ZlvCodecValue(true), bytes({1})},
        {ZlvCodecValue(false), bytes({2})},
        {ZlvCodecValue(std::int32_t{-2}), bytes({3, 0xfe, 0xff, 0xff, 0xff})},
        {ZlvCodecValue(std::int64_t{0x0102030405060708}), bytes({4, 8, 7, 6, 5, 4, 3, 2, 1})},
        // float64 is aligned to 8 from the message start.
        {ZlvCodecValue(1.0), bytes({6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        {ZlvCodecValue("hi"), bytes({7, 2, 'h', 'i'})},
        {ZlvCodecValue(u"é"_s), bytes({7, 2, 0xc3, 0xa9})},
        {ZlvCodecValue(std::vector<std::uint8_t>{9, 8}), bytes({8, 2, 9, 8})},
        {ZlvCodecValue(std::vector<std::int32_t>{1}), bytes({9, 1, 0, 0, 1, 0, 0, 0})},
        {ZlvCodecValue(std::vector<std::int64_t>{1}),
         bytes({10, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
        {ZlvCodecValue(std::vector<double>{1.0}),
         bytes({11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        {ZlvCodecValue(std::vector<float>{1.0f}), bytes({14, 1, 0, 0, 0, 0, 0x80, 0x3f})},
        {ZlvCodecValue(ZlvCodecList{ZlvCodecValue(true), ZlvCodecValue()}), bytes({12, 2, 1, 0})},
        {ZlvCodecValue(ZlvCodecMap{{ZlvCodecValue("k"), ZlvCodecValue(false)}}),
         bytes({13, 1, 7, 1, 'k', 2})},
        // Alignment counts from the message start, not from the array: the list header takes 2
        // bytes, the int32 list's own header 2 more, so no padding is needed before its elements.
        {ZlvCodecValue(ZlvCodecList{ZlvCodecValue(std::vector<std::int32_t>{2})}),
         bytes({12, 1, 9, 1, 2, 0, 0, 0})},
        // Here the string pushes the float64 to offset 5: three padding bytes bring it to 8.
        {ZlvCodecValue(ZlvCodecList{ZlvCodecValue(""), ZlvCodecValue(0.0)}),
         bytes({12, 2, 7, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto &c : cases) {
        // Compared as spaced hex, so that a mismatch prints readable bytes.
        EXPECT_EQ(codec().encodeMessage(c.value).toHex(' '), c.wire.toHex(' ')) << "kind " << c.value.index();
        const auto decoded = codec().decodeMessage(c.wire);
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(decoded.has_value()) << c.wire.toHex(' ').constData();
        EXPECT_EQ(*decoded, c.value);
    }
}

TEST(ZlvStandardMessageCodec, SizePrefixesSwitchAt254And65536) {
    struct Case {
        std::size_t size;
        QByteArray prefix;
    };
    // Sizes up to 253 fit in one byte. From 254 to 65535 the marker 254 comes first and two bytes
    // follow; from 65536 on the marker is 255 with four bytes. Size 0x10001 thus becomes 255, 1,
    // 0, 1, 0.
    const std::vector<Case> cases = {
        {0, bytes({0})},
        {253, bytes({253})},
        {254, bytes({254, 254, 0})},
        {255, bytes({254, 255, 0})},
        {0xffff, bytes({254, 0xff, 0xff})},
        {0x10000, bytes({255, 0, 0, 1, 0})},
        {0x10001, bytes({255, 1, 0, 1, 0})},
    };
    for (const auto &c : cases) {
        // In all three values one unit takes one byte on the wire: an ASCII letter, a byte, or the
        // bare kind of true. The total is therefore kind byte plus prefix plus size, for example 1
        // + 3 + 254 = 258.
        const ZlvCodecValue text(QString(static_cast<qsizetype>(c.size), u'x'));
        const ZlvCodecValue blob(std::vector<std::uint8_t>(c.size, 7));
        ZlvCodecList items(c.size, ZlvCodecValue(true));
        const ZlvCodecValue list(std::move(items));
        for (const auto &value : {text, blob, list}) {
            const QByteArray wire = codec().encodeMessage(value);
            // Skips the kind byte, which differs between the three values, and compares the prefix
            // alone.
            EXPECT_EQ(wire.mid(1, c.prefix.size()).toHex(' '), c.prefix.toHex(' ')) << c.size;
            EXPECT_EQ(wire.size(), 1 + c.prefix.size() + static_cast<qsizetype>(c.size));
            EXPECT_EQ(roundTrip(value), value) << c.size;
        }
    }
}

TEST(ZlvStandardMessageCodec, MapSizesUseTheSamePrefixes) {
    ZlvCodecMap map;
    // The prefix counts entries, not keys and values separately: 254 entries give 254, 254, 0.
    for (std::int32_t i = 0; i < 254; ++i)
        map[ZlvCodecValue(i)] = ZlvCodecValue();
    const QByteArray wire = codec().encodeMessage(ZlvCodecValue(map));
    EXPECT_EQ(wire.left(4).toHex(' '), bytes({13, 254, 254, 0}).toHex(' '));
    EXPECT_EQ(roundTrip(ZlvCodecValue(map)), ZlvCodecValue(map));
}

// No bytes at all decode to null, the same value as the single byte 0, so callers that need to
// tell them apart must look at the message before decoding.
TEST(ZlvStandardMessageCodec, EmptyMessageIsNull) {
    const auto decoded = codec().decodeMessage(QByteArray());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->isNull());
}

TEST(ZlvStandardMessageCodec, EveryTruncationIsUndecodable) {
    ZlvCodecMap map = sampleMap();
    // Adds padded number arrays and a 300-letter string with a three-byte prefix, so that cuts
    // also fall inside padding and inside long size prefixes.
    map[ZlvCodecValue("arrays")] = ZlvCodecValue(
        ZlvCodecList{ZlvCodecValue(std::vector<std::int32_t>{1, 2}),
                     ZlvCodecValue(std::vector<std::int64_t>{3}), ZlvCodecValue(std::vector<float>{4}),
                     ZlvCodecValue(std::vector<double>{5}), ZlvCodecValue(std::vector<std::uint8_t>{6}),
                     ZlvCodecValue(std::int64_t{7}), ZlvCodecValue(QString(300, u'y'))});
    const QByteArray wire = codec().encodeMessage(ZlvCodecValue(map));
    // Starts at 1, since an empty message is a valid null. A longer cut has to fail wherever it
    // falls, because the outer map's count promises entries that are then incomplete or absent.
    for (qsizetype n = 1; n < wire.size(); ++n)
        EXPECT_FALSE(codec().decodeMessage(wire.left(n)).has_value()) << n;
}

TEST(ZlvStandardMessageCodec, GarbageIsUndecodable) {
    // A count is only a claim and must be checked against the bytes that remain before memory is
    // set aside for it. In the float64 row 4294967295 elements of 8 bytes make 34359738360 bytes,
    // which no longer fits in 32 bits. The last row is a size marker standing where a kind byte is
    // expected.
    const std::vector<QByteArray> garbage = {
        bytes({5, 0, 0, 0, 0}),                         // the retired big-integer kind
        bytes({15}),                                    // past the last kind
        bytes({0, 0}),                                  // trailing byte
        bytes({7, 255, 0xff, 0xff, 0xff, 0xff, 'a'}),   // a string that claims 4 GiB
        bytes({12, 255, 0xff, 0xff, 0xff, 0x7f}),       // a list that claims two billion items
        bytes({13, 254, 0xff, 0xff, 0}),                // a map that claims more than it holds
        bytes({11, 255, 0xff, 0xff, 0xff, 0xff, 0, 0}), // a float64 list whose byte count overflows
        bytes({254}),
    };
    for (const auto &message : garbage)
        EXPECT_FALSE(codec().decodeMessage(message).has_value()) << message.toHex(' ').constData();
}

TEST(ZlvStandardMessageCodec, RunawayNestingIsUndecodableNotACrash) {
    QByteArray deep;
    // Each pair opens a list with one item, and the closing 0 is the innermost null. The message
    // is well formed apart from its depth, so the refusal can come from nothing but a nesting
    // limit, which keeps a recursive reader from running out of stack.
    for (int i = 0; i < 100000; ++i)
        deep.append(bytes({12, 1}));
    deep.append(char(0));
    EXPECT_FALSE(codec().decodeMessage(deep).has_value());

    QByteArray fine;
    // The same shape at 100 levels must still decode, so the limit cannot be lowered beneath that.
    for (int i = 0; i < 100; ++i)
        fine.append(bytes({12, 1}));
    fine.append(char(0));
    EXPECT_TRUE(codec().decodeMessage(fine).has_value());
}

TEST(ZlvStandardMessageCodec, CountsTheBytesLeftCannotHoldFailBeforeAnythingIsRead) {
    struct Case {
        QByteArray message;
        bool decodes;
    };
    // A value takes at least one byte, so a container may not claim bytes that enclosing ones
    // still need. In the second row two bytes remain after the inner header, but one is owed to
    // the outer list's second item, which makes an inner count of 2 too large.
    const std::vector<Case> cases = {
        {bytes({12, 2, 12, 1, 0, 0}), true},   // [[null], null]: every promised byte is there
        {bytes({12, 2, 12, 2, 0, 0}), false},  // the inner list takes the outer one's last byte
        {bytes({13, 1, 12, 1, 0, 0}), true},   // {[null]: null}
        {bytes({13, 1, 12, 2, 0, 0}), false},  // the key's list leaves no byte for the value
        {bytes({12, 1, 7, 1, 'a'}), true},     // ["a"]
        {bytes({12, 2, 7, 2, 'a', 0}), false}, // a string that eats the next element's byte
    };
    for (const Case &c : cases)
        EXPECT_EQ(codec().decodeMessage(c.message).has_value(), c.decodes)
            << c.message.toHex(' ').constData();

    // Lists nested 250 deep, each claiming the whole rest of a 1 MB message: refused at the second
    // level, with nothing allocated for the claims.
    QByteArray claiming;
    const std::uint32_t total = 1 << 20;
    for (int level = 0; level < 250; ++level) {
        // A header is 6 bytes: kind, marker and a four-byte count. Subtracting it and what is
        // already written leaves the exact rest of the message: 1048570 at the first level,
        // 1048564 at the second. The second must fail, since the first still needs 1048569 bytes
        // for its other items.
        const auto count = std::uint32_t(total - std::uint32_t(claiming.size()) - 6);
        claiming.append(bytes({12, 255}));
        // Writes the count with its low byte first, as the decoder reads it.
        for (int i = 0; i < 4; ++i)
            claiming.append(char((count >> (8 * i)) & 0xff));
    }
    // The 250 headers take 1500 bytes; zeros, each a valid null, fill the rest so that the message
    // really has the length the counts were computed from.
    claiming.resize(total, '\0');
    EXPECT_FALSE(codec().decodeMessage(claiming).has_value());
}

TEST(ZlvStandardMessageCodec, AMapWrittenOutOfOrderReadsInKeyOrder) {
    // The wire holds "b": true before "a": false. The decoded map sorts by key, so encoding it
    // again puts "a" first: a decoded message need not return to the same bytes.
    const auto decoded = codec().decodeMessage(bytes({13, 2, 7, 1, 'b', 1, 7, 1, 'a', 2}));
    ASSERT_TRUE(decoded.has_value());
    const auto *map = decoded->get<ZlvCodecMap>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->size(), 2u);
    EXPECT_EQ(map->begin()->first, ZlvCodecValue("a"));
    EXPECT_EQ(codec().encodeMessage(*decoded).toHex(' '),
              bytes({13, 2, 7, 1, 'a', 2, 7, 1, 'b', 1}).toHex(' '));
}

TEST(ZlvStandardMessageCodec, DuplicateMapKeysKeepTheLastValue) {
    // The key "k" comes first with 1, true, and then with 2, false. The later entry overwrites the
    // earlier one, and the duplicate is no error.
    const auto decoded = codec().decodeMessage(bytes({13, 2, 7, 1, 'k', 1, 7, 1, 'k', 2}));
    ASSERT_TRUE(decoded.has_value());
    const auto *value = decoded->find(QStringLiteral("k"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, ZlvCodecValue(false));
}

// With plain less-than, NaN is neither below nor above any number, so an ordered map would take it
// as equal to each of them and merge entries. The key order has to treat NaN specially; the size
// of 3 shows that 1.0, NaN and 2.0 stay apart.
TEST(ZlvStandardMessageCodec, NotANumberIsAMapKeyOfItsOwn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ZlvCodecMap map;
    map[ZlvCodecValue(1.0)] = ZlvCodecValue("a");
    map[ZlvCodecValue(nan)] = ZlvCodecValue("b");
    map[ZlvCodecValue(2.0)] = ZlvCodecValue("c");
    ASSERT_EQ(map.size(), 3u);
    const auto decoded = codec().decodeMessage(codec().encodeMessage(ZlvCodecValue(map)));
    ASSERT_TRUE(decoded.has_value());
    const auto *back = decoded->get<ZlvCodecMap>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ(back->at(ZlvCodecValue(1.0)), ZlvCodecValue("a"));
    EXPECT_EQ(back->at(ZlvCodecValue(2.0)), ZlvCodecValue("c"));
    // Every NaN is the same key, and it sorts after the numbers.
    EXPECT_EQ(back->at(ZlvCodecValue(-nan)), ZlvCodecValue("b"));
    EXPECT_TRUE(std::isnan(*std::prev(back->end())->first.get<double>()));
}
