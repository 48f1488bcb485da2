// The blurred backdrop: a real blur of what lies behind it (not of what is stacked above it),
// the 54 % black seen at 70 %, filling its stack, and the tap.
#include "uikit/utils/zlvbackdropfilterblur.h"

#include "tests/support/zlvtestwait.h"
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Left half black, right half white.
class HalfAndHalf final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width() / 2, height()), Qt::black);
        painter.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), Qt::white);
    }
};

int redAt(const QImage &image, int x, int y) {
    return qRed(image.pixel(x, y));
}

TEST(BackdropTest, GaussianBlurSpreadsAnEdgeAndKeepsFlatAreas) {
    QImage image(60, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    const QImage blurred = ZLVBackdropFilterBlur::gaussianBlur(image, 3.0);
    // Far from the edge nothing changes (clamped edges add no dark or light border).
    EXPECT_EQ(redAt(blurred, 0, 0), 0);
    EXPECT_EQ(redAt(blurred, 59, 9), 255);
    // At the edge the values meet halfway, and the change spreads over about three sigma.
    EXPECT_NEAR(redAt(blurred, 29, 5) + redAt(blurred, 30, 5), 255, 3);
    EXPECT_GT(redAt(blurred, 27, 5), 10);
    EXPECT_LT(redAt(blurred, 32, 5), 245);
    EXPECT_EQ(redAt(blurred, 20, 5), 0);
    EXPECT_EQ(redAt(blurred, 39, 5), 255);
}

// A blur has no direction: blurring a picture turned on its diagonal gives the blur turned the
// same way (within the rounding between the two passes), down the columns as along the rows, near
// the top and bottom edges, and in pictures shorter or narrower than the kernel.
QImage transposed(const QImage &image) {
    QImage out(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(y, x, image.pixel(x, y));
    return out;
}

TEST(BackdropTest, GaussianBlurDownTheColumnsMatchesTheBlurAlongTheRows) {
    struct Case {
        int width;
        int height;
        double sigma;
    };
    for (const Case c : {Case{40, 40, 3.0}, Case{70, 5, 3.0}, Case{3, 90, 6.0}, Case{1, 25, 3.0},
                         Case{20, 37, 6.0}, Case{1, 1, 3.0}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
        // Premultiplied noise: every channel at most its alpha.
        QImage image(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        quint32 seed = 12345;
        const auto next = [&seed](int bound) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(bound + 1));
        };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int a = next(255);
                image.setPixel(x, y, qRgba(next(a), next(a), next(a), a));
            }
        const QImage rows = ZLVBackdropFilterBlur::gaussianBlur(image, c.sigma);
        const QImage columns = transposed(ZLVBackdropFilterBlur::gaussianBlur(transposed(image), c.sigma));
        ASSERT_EQ(rows.size(), image.size());
        ASSERT_EQ(columns.size(), image.size());
        int worst = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const QRgb a = rows.pixel(x, y);
                const QRgb b = columns.pixel(x, y);
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1);
    }
}

TEST(BackdropTest, BlursWhatLiesBehindFillsItsStackAndCallsOnTap) {
    QWidget window;
    window.resize(200, 100);
    auto *behind = new HalfAndHalf(&window);
    behind->setGeometry(window.rect());
    auto *dialog = new QWidget(&window);
    dialog->setGeometry(window.rect());
    int taps = 0;
    auto *backdrop = new ZLVBackdropFilterBlur([&taps] { ++taps; }, dialog);
    // The dialog's box, stacked above the backdrop: not part of what it blurs.
    auto *box = new QWidget(dialog);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::red);
    box->setPalette(palette);
    box->setGeometry(80, 30, 40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(backdrop->geometry(), dialog->rect());
    ZLV_WAIT_FOR(!backdrop->backdrop().isNull(), 10000);
    const QImage blurred = backdrop->backdrop().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(blurred.size(), QSize(200, 100) * backdrop->devicePixelRatioF());
    EXPECT_EQ(redAt(blurred, 10, 50), 0);
    EXPECT_EQ(redAt(blurred, 190, 50), 255);
    const int edge = redAt(blurred, 101, 50);
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
    // No red from the box above: inside the box's area the picture is grey, not red.
    const QRgb underBox = blurred.pixel(90, 50);
    EXPECT_EQ(qRed(underBox), qGreen(underBox));

    // What shows: the blur under black at 0.54 * 0.7.
    const QImage shown = backdrop->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_NEAR(qRed(shown.pixel(190, 50)), qRound(255 * (1 - 0x8A / 255.0 * 0.7)), 2);
    EXPECT_EQ(qRed(shown.pixel(10, 50)), 0);

    dialog->resize(300, 120);
    EXPECT_EQ(backdrop->geometry(), QRect(0, 0, 300, 120));

    QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 1);
    QTest::mouseClick(backdrop, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 1);
}

} // namespace
