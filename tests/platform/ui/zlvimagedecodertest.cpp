// Pictures read in the format their first bytes name, and anything else refused or handed to
// every reader.
#include "platform/ui/zlvimagedecoder.h"
#include "platform/ui/zlvassets.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sides differ, so a decoder that swapped width and height would fail the size checks below.
QImage sample() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Encodes in memory. The result of the save is not passed on: a format without a writer shows as
// an empty array, which callers can test for.
QByteArray encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table; forgedPng needs it to
// re-sign a header it has changed.
quint32 crc32(const char *data, qsizetype size) {
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG whose header claims a picture of `width` x `height`: the reader would
// allocate it before it reads a single pixel.
QByteArray forgedPng(quint32 width, quint32 height) {
    QByteArray bytes = encoded(sample(), "png");
    // PNG numbers are big-endian. Eight signature bytes, four of chunk length and four of chunk
    // type put the width at 16 and the height at 20.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    // The header chunk's checksum covers its type and data (bytes 12 to 28).
    qToBigEndian(crc32(bytes.constData() + 12, 17), bytes.data() + 29);
    return bytes;
}

} // namespace

TEST(ZlvImageDecoderTest, EachFormatIsToldByItsFirstBytesAndReadsAsTheReaderReadsIt) {
    for (const char *format : {"png", "jpeg", "bmp", "webp"}) {
        const QByteArray bytes = encoded(sample(), format);
        ASSERT_FALSE(bytes.isEmpty()) << format << ": no writer";
        EXPECT_EQ(ZlvImageDecoder::formatOf(bytes), QByteArray(format));
        const QImage image = ZlvImageDecoder::fromBytes(bytes, false);
        EXPECT_EQ(image.size(), QSize(24, 16)) << format;
        // Both sides decode the same bytes, so the comparison also holds for lossy JPEG, where
        // comparing with sample() would not.
        EXPECT_EQ(image, QImage::fromData(bytes)) << format;
    }
    EXPECT_EQ(ZlvImageDecoder::formatOf("GIF89a\x01\x00"), "gif");
    EXPECT_EQ(ZlvImageDecoder::formatOf("RIFF\x10\0\0\0WAVE"), "") << "a RIFF file that is no picture";
}

TEST(ZlvImageDecoderTest, ForeignOrBrokenBytesGiveANullPictureOrGoToEveryReader) {
    // Formats without a signature of their own go to every reader.
    const QByteArray ppm = encoded(sample(), "ppm");
    EXPECT_EQ(ZlvImageDecoder::formatOf(ppm), "");
    EXPECT_EQ(ZlvImageDecoder::fromBytes(ppm, false).size(), QSize(24, 16));
    const QByteArray xpm = "/* XPM */\nstatic const char *x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n";
    EXPECT_EQ(ZlvImageDecoder::fromBytes(xpm, false).size(), QSize(1, 1));
    // In turn: nothing, a bare BMP signature, plain text, a PNG cut just after its 33 bytes of
    // signature and header chunk, a JPEG start followed by filler, and a valid header claiming
    // 10,000,000,000 pixels.
    const QByteArray broken[] = {QByteArray(),
                                 QByteArray("BM"),
                                 QByteArray("not a picture at all"),
                                 encoded(sample(), "png").left(40),
                                 QByteArray("\xff\xd8\xff\xe0") + QByteArray(64, 'x'),
                                 forgedPng(100000, 100000)};
    for (const QByteArray &bytes : broken)
        EXPECT_TRUE(ZlvImageDecoder::fromBytes(bytes, false).isNull())
            << bytes.left(16).toHex().toStdString();
}

TEST(ZlvImageDecoderTest, FilesAndAssetsAreReadByWhatTheyHoldNotByTheirName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString misnamed = dir.filePath(u"picture.jpg"_s);
    // The explicit format overrides the suffix, so PNG data lies under a .jpg name.
    ASSERT_TRUE(sample().save(misnamed, "png"));
    EXPECT_EQ(ZlvImageDecoder::fromFile(misnamed).size(), QSize(24, 16));
    EXPECT_TRUE(ZlvImageDecoder::fromFile(dir.filePath(u"missing.png"_s)).isNull());

    EXPECT_EQ(ZlvAssets::image(u"assets/images/zelvo_logo.png"_s),
              QImage(u":/assets/images/zelvo_logo.png"_s));
    // Only sizes are compared, since a pixmap may hold its pixels in another format than the
    // image.
    EXPECT_EQ(ZlvAssets::pixmap(u"assets/images/defaultImage.jpg"_s).size(),
              QImage(u":/assets/images/defaultImage.jpg"_s).size());
    EXPECT_TRUE(ZlvAssets::pixmap(u"assets/images/no-such-picture.png"_s).isNull());
    EXPECT_TRUE(ZlvAssets::image(QString()).isNull());
}
