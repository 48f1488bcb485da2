// The program's own pictures: icons named by the path their callers use, drawn sharp at the
// pixel ratio of the screen they are shown on.
#include "platform/ui/zlvassets.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QStringList kPlayerIcons = {
    u"assets/video/images/zop_icon_collection.png"_s,  u"assets/video/images/zop_icon_no_collection.png"_s,
    u"assets/video/images/zop_icon_play_count.png"_s,  u"assets/video/images/zop_icon_qxk.png"_s,
    u"assets/video/images/zop_icon_ad.png"_s,          u"assets/video/images/zop_icon_download.png"_s,
    u"assets/video/images/zop_icon_placeholder.png"_s,
};

// The icon's shape at 32x32: which pixels it covers.
QImage shape(const QString &asset) {
    QImage image = ZlvAssets::pixmap(asset, {32, 32}, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage canvas(32, 32, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            canvas.setPixelColor(x, y, image.pixelColor(x, y));
    return canvas;
}

int covered(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() > 128;
    return count;
}

// Pixels one shape covers and the other leaves clear, or that are covered in different colours.
int differing(const QImage &a, const QImage &b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor pa = a.pixelColor(x, y);
            const QColor pb = b.pixelColor(x, y);
            const bool inA = pa.alpha() > 128;
            const bool inB = pb.alpha() > 128;
            if (inA != inB || (inA && (std::abs(pa.red() - pb.red()) + std::abs(pa.green() - pb.green()) +
                                       std::abs(pa.blue() - pb.blue())) > 60))
                ++count;
        }
    return count;
}

TEST(AssetsTest, EachPlayerIconIsAMarkOfItsOwn) {
    QList<QImage> shapes;
    for (const QString &icon : kPlayerIcons) {
        SCOPED_TRACE(icon.toStdString());
        ASSERT_TRUE(ZlvAssets::exists(icon));
        const QImage image = shape(icon);
        const int inked = covered(image);
        // A mark, not a blank square nor a filled disc or box: some of it is drawn, much is clear.
        EXPECT_GT(inked, 32 * 32 / 10);
        EXPECT_LT(inked, 32 * 32 * 6 / 10);
        shapes << image;
    }
    for (qsizetype i = 0; i < shapes.size(); ++i)
        for (qsizetype j = i + 1; j < shapes.size(); ++j)
            EXPECT_GT(differing(shapes[i], shapes[j]), 32 * 32 / 20)
                << kPlayerIcons[i].toStdString() << " looks like " << kPlayerIcons[j].toStdString();
}

TEST(AssetsTest, AnIconIsRenderedAtTheScreensPixelRatio) {
    const QString icon = u"assets/video/images/zop_icon_collection.png"_s;
    const QPixmap once = ZlvAssets::pixmap(icon, {27, 27}, 1);
    const QPixmap twice = ZlvAssets::pixmap(icon, {27, 27}, 2);
    EXPECT_EQ(once.size(), QSize(27, 27));
    EXPECT_EQ(twice.size(), QSize(54, 54));
    EXPECT_EQ(twice.devicePixelRatio(), 2);
    EXPECT_EQ(twice.deviceIndependentSize().toSize(), QSize(27, 27));

    // Drawn at 2x, not blown up from 1x: the edge has more pixels part way between clear and
    // covered than a smooth enlargement would leave in the ones doubled from 1x.
    const QImage sharp = twice.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage blown = once.toImage()
                             .scaled(54, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    auto soft = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = image.pixelColor(x, y).alpha();
                count += alpha > 20 && alpha < 235;
            }
        return count;
    };
    EXPECT_LT(soft(sharp), soft(blown));

    // A picture that is not a drawing is scaled to fit, its aspect ratio kept.
    const QPixmap picture = ZlvAssets::pixmap(u"assets/images/zop_icon_zco.png"_s, {20, 20}, 2);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    EXPECT_LE(picture.width(), 40);
    EXPECT_LE(picture.height(), 40);
    EXPECT_TRUE(picture.width() == 40 || picture.height() == 40);
}

} // namespace
