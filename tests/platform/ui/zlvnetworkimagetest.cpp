// Network images against the in-process sample service: loading, the shared cache, fallbacks
// and how the picture is clipped and fitted.
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvimagecache.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "tests/platform/ui/widgetsrendering.h"

#include "tests/support/zlvtestwait.h"
#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Asks for a width of 350 and a height of 202. The size check, the cache bound and the fitting
// cases below all build on those two numbers.
const QString kResize = u"?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"_s;

class ImageTest : public ::testing::Test {
protected:
    // The cache is shared by the whole process: a picture left by an earlier test would show
    // without a request and upset the counts.
    void SetUp() override {
        ZlvImageCache::resetForTesting();
        // Port 0 lets the system choose a free port, so origin() is of use only after this call.
        ASSERT_TRUE(m_service.listen(0));
    }
    // Runs before the service member is destroyed, so the cache is emptied while its server still
    // exists.
    void TearDown() override { ZlvImageCache::resetForTesting(); }

    // The same title gives the same address and so the same cache entry; tests use titles of their
    // own to keep their counts apart.
    [[nodiscard]] QString picture(const QString &title) const {
        return m_service.origin() + "/img/"_L1 + title + ".jpg"_L1 + kResize;
    }
    // Counts by path without the query, so requests that differ only in their query add up.
    [[nodiscard]] qsizetype requestsFor(const QString &title) const {
        return m_service.requests("/img/"_L1 + title + ".jpg"_L1).size();
    }

    ZlvSampleService m_service;
};

TEST(AssetsTest, SourcePathsMapToCompiledInResources) {
    EXPECT_EQ(ZlvAssets::path(u"assets/images/defaultImage.jpg"_s), u":/assets/images/defaultImage.jpg"_s);
    // A path that already names a resource comes back unchanged, without a second prefix.
    EXPECT_EQ(ZlvAssets::path(u":/assets/images/defaultImage.jpg"_s), u":/assets/images/defaultImage.jpg"_s);
    EXPECT_EQ(ZlvAssets::path(QString()), QString());
    for (const QString &asset :
         {u"assets/images/defaultImage.jpg"_s, u"assets/images/defaultBannerImage.jpg"_s}) {
        EXPECT_TRUE(ZlvAssets::exists(asset)) << asset.toStdString();
        // Decoding the file shows more than that it exists: the image format must be readable in
        // this build as well.
        EXPECT_FALSE(QImage(ZlvAssets::path(asset)).isNull()) << asset.toStdString();
    }
}

TEST_F(ImageTest, LoadsThePictureSizedByItsQueryWithoutSigningHeaders) {
    ZlvNetworkImage image(picture(u"Panda"_s), u"assets/images/defaultBannerImage.jpg"_s);
    EXPECT_EQ(image.state(), ZlvNetworkImage::State::loading);
    // The spy can be attached after construction because the download ends in the event loop,
    // which has not run yet.
    QSignalSpy loaded(&image, &ZlvNetworkImage::loaded);
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(image.state(), ZlvNetworkImage::State::loaded);
    // The size comes from the query, so this also shows that the query reached the service.
    EXPECT_EQ(image.pictureSize(), QSize(350, 202));

    const QList<ZlvSampleRequest> requests = m_service.requests(u"/img/Panda.jpg"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().method, u"GET"_s);
    // A picture is fetched with a plain GET; none of these headers may go along with it.
    for (const char *header : {"sign", "token", "timestamp"})
        EXPECT_FALSE(requests.first().hasHeader(QString::fromLatin1(header))) << header;
}

TEST_F(ImageTest, FadesInOverThePlaceholderButShowsACachedPictureAtOnce) {
    ZlvNetworkImage first(picture(u"Fade"_s), u"assets/images/defaultImage.jpg"_s);
    first.setFadeInDuration(150);
    QSignalSpy loaded(&first, &ZlvNetworkImage::loaded);
    ASSERT_TRUE(loaded.wait(10000));
    // The signal comes when the picture is there, not when the fade is over: the opacity is still
    // below one here and climbs during the 150 ms.
    EXPECT_LT(first.pictureOpacity(), 1.0);
    ZLV_WAIT_FOR(first.pictureOpacity() == 1.0, 10000);

    // No event loop runs between this line and the checks, so the picture must come from the cache
    // during construction, fully opaque and without a fade.
    ZlvNetworkImage again(picture(u"Fade"_s), u"assets/images/defaultImage.jpg"_s);
    EXPECT_EQ(again.state(), ZlvNetworkImage::State::loaded);
    EXPECT_EQ(again.pictureOpacity(), 1.0);
    EXPECT_EQ(requestsFor(u"Fade"_s), 1);
}

TEST_F(ImageTest, ImagesOfOneAddressShareOneDownload) {
    // Counts the downloads the cache starts, while requestsFor() counts what reached the service;
    // both must say one.
    QSignalSpy started(&ZlvImageCache::instance(), &ZlvImageCache::requestStarted);
    ZlvNetworkImage a(picture(u"Shared"_s), QString());
    // Created while the first download is still under way, so it has to join that download; there
    // is no cached picture to find yet.
    ZlvNetworkImage b(picture(u"Shared"_s), QString());
    ZLV_WAIT_FOR(a.state() == ZlvNetworkImage::State::loaded, 10000);
    ZLV_WAIT_FOR(b.state() == ZlvNetworkImage::State::loaded, 10000);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(requestsFor(u"Shared"_s), 1);
}

TEST_F(ImageTest, APictureManyImagesWaitForReachesEveryOneOfThem) {
    // Handed out a few milliseconds a turn: a picture a whole page shows reaches all its images,
    // from one download, one decode, even when some of them go while they wait.
    std::vector<std::unique_ptr<ZlvNetworkImage>> images;
    for (int i = 0; i < 60; ++i)
        images.push_back(std::make_unique<ZlvNetworkImage>(picture(u"Many"_s), QString()));
    // One from the middle and the last one go while all sixty are waiting; neither gap may stop
    // the hand-out to the others.
    images[10].reset();
    images[59].reset();
    for (const auto &image : images) {
        if (image) {
            ZLV_WAIT_FOR(image->state() == ZlvNetworkImage::State::loaded, 10000);
        }
    }
    EXPECT_EQ(requestsFor(u"Many"_s), 1);
    // The finished download must be struck off the cache's books, or a later request for the
    // address could wait on it in vain.
    EXPECT_EQ(ZlvImageCache::instance().downloadsInFlight(), 0);
}

// Images wait for a picture with themselves as the context of their callback: one destroyed while
// the picture loads is never called, and what its callback held is let go once the picture has
// been handed out, while an image of the same address still gets it.
TEST_F(ImageTest, AnImageDestroyedWhileLoadingIsNotCalledBack) {
    auto doomed = std::make_unique<ZlvNetworkImage>(picture(u"Gone"_s), QString());
    ASSERT_EQ(doomed->state(), ZlvNetworkImage::State::loading);
    // A waiter of the same kind whose calls can be counted.
    auto doomedContext = std::make_unique<QObject>();
    int doomedCalls = 0;
    auto held = std::make_shared<int>(0);
    // Taken before the pointer is moved into the callback. From then on the callback is the sole
    // owner, so expiry proves that the callback itself was destroyed.
    const std::weak_ptr<int> heldByTheCallback = held;
    ZlvImageCache::instance().load(QUrl(picture(u"Gone"_s)), doomedContext.get(),
                                   [&doomedCalls, held = std::move(held)](const QImage &) { ++doomedCalls; });
    ZlvNetworkImage survivor(picture(u"Gone"_s), QString());
    ASSERT_EQ(survivor.state(), ZlvNetworkImage::State::loading);
    // Both go before the event loop has run, so before any answer can have been handed out.
    doomed.reset();
    doomedContext.reset();

    ZLV_WAIT_FOR(survivor.state() == ZlvNetworkImage::State::loaded, 10000);
    // Waited for separately, since the callback may be let go some time after the survivor has its
    // picture.
    ZLV_WAIT_FOR(heldByTheCallback.expired(), 10000);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(requestsFor(u"Gone"_s), 1);
    EXPECT_EQ(ZlvImageCache::instance().downloadsInFlight(), 0);
}

TEST_F(ImageTest, AddressesThatAreNotHttpFailAtOnceWithoutARequest) {
    const QString fileUrl =
        QUrl::fromLocalFile(ZlvAssets::path(u"assets/images/defaultImage.jpg"_s)).toString();
    // Covers an empty address, schemes other than http, a path without a host and an https address
    // without one.
    for (const QString &url : {QString(), u"file:///etc/passwd"_s, fileUrl, u"ftp://127.0.0.1/a.jpg"_s,
                               u"javascript:alert(1)"_s, u"/img/relative.jpg"_s, u"https://"_s}) {
        // A new spy for each address, so each count starts from zero.
        QSignalSpy started(&ZlvImageCache::instance(), &ZlvImageCache::requestStarted);
        ZlvNetworkImage image;
        image.setPlaceholder(u"assets/images/defaultImage.jpg"_s);
        image.setUrl(url);
        // The failure is already there when setUrl() returns; no event loop has run.
        EXPECT_EQ(image.state(), ZlvNetworkImage::State::failed) << url.toStdString();
        EXPECT_EQ(started.size(), 0) << url.toStdString();
        EXPECT_EQ(ZlvImageCache::instance().downloadsInFlight(), 0);
    }
    EXPECT_TRUE(m_service.requests().isEmpty());
}

TEST_F(ImageTest, ACookieOnePictureSetsIsNotSentForAnotherPicture) {
    // Every picture answer tries to set one; cookies go by host, whatever the port.
    ZlvSampleService other;
    // Both services have the same host and differ in port, so a cookie taken from one would also
    // match the other.
    ASSERT_TRUE(other.listen(0));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    for (ZlvSampleService *service : {&m_service, &other}) {
        // Path=/ makes the cookie valid for the whole host: a cookie store in use would send it
        // with the second and third picture. The PNG is captured by value because the route
        // outlives this turn of the loop.
        service->addPlainRoute(
            u"GET"_s, u"/pictures/*"_s,
            [png](const ZlvSampleRequest &request) {
                ZlvSampleReply reply = ZlvSampleReply::bytes(png, "image/png");
                reply.headers.append({"Set-Cookie", "seen=" + request.path.toUtf8() + "; Path=/"});
                return reply;
            },
            false, false);
    }
    const QString addresses[] = {m_service.origin() + u"/pictures/first.png"_s,
                                 m_service.origin() + u"/pictures/second.png"_s,
                                 other.origin() + u"/pictures/third.png"_s};
    for (const QString &address : addresses) {
        ZlvNetworkImage image(address, QString());
        // Each picture is finished before the next is asked for, so a cookie would have been
        // stored by then.
        ZLV_WAIT_FOR(image.state() == ZlvNetworkImage::State::loaded, 10000);
    }
    for (const ZlvSampleService *service : {&m_service, &other}) {
        for (const ZlvSampleRequest &request : service->requests())
            EXPECT_FALSE(request.hasHeader(u"Cookie"_s)) << request.path.toStdString();
    }
    // Keeps the loop above from passing on nothing: three pictures must have made three requests.
    EXPECT_EQ(m_service.requests().size() + other.requests().size(), 3);
}

TEST_F(ImageTest, FailuresShowTheErrorAssetOrElseThePlaceholder) {
    // The two faults fail at different points: a 404 is refused by its status, while the second is
    // a 200 whose body cannot be decoded.
    m_service.setFault(u"/img/Missing.jpg"_s, ZlvSampleFault{404, "no such picture", 0, false});
    m_service.setFault(u"/img/Garbage.jpg"_s, ZlvSampleFault{200, "not a picture at all", 0, false});
    const QSize size(300, 120);
    // The address is set last, because an empty one fails at once and the placeholder and error
    // asset should be in place by then.
    auto make = [&](const QString &url, const QString &error) {
        auto image = std::make_unique<ZlvNetworkImage>();
        image->resize(size);
        image->setPlaceholder(u"assets/images/defaultImage.jpg"_s);
        image->setErrorImage(error);
        image->setUrl(url);
        return image;
    };
    // What a failed image shows, without any request.
    const auto errorShown = make(QString(), u"assets/images/defaultBannerImage.jpg"_s);
    const auto placeholderShown = make(QString(), QString());
    // If the two reference pictures looked alike, the comparisons below would prove nothing.
    ASSERT_NE(zlvRendered(*errorShown), zlvRendered(*placeholderShown));

    for (const QString &title : {u"Missing"_s, u"Garbage"_s}) {
        const auto withError = make(picture(title), u"assets/images/defaultBannerImage.jpg"_s);
        const auto withoutError = make(picture(title), QString());
        // Watches the first image and polls the second: both wait for the same address, so the
        // second may have failed in the same turn, before a spy could start waiting for it.
        QSignalSpy failed(withError.get(), &ZlvNetworkImage::failed);
        ASSERT_TRUE(failed.wait(10000)) << title.toStdString();
        ZLV_WAIT_FOR(withoutError->state() == ZlvNetworkImage::State::failed, 10000);
        EXPECT_EQ(zlvRendered(*withError), zlvRendered(*errorShown)) << title.toStdString();
        EXPECT_EQ(zlvRendered(*withoutError), zlvRendered(*placeholderShown)) << title.toStdString();
        // A failure leaves no picture in the cache, so a later request is not answered with an
        // empty one.
        EXPECT_TRUE(ZlvImageCache::instance().cached(QUrl(picture(title))).isNull());
    }
}

// A picture that could not be had: given its address again by a rebuild it stays failed without a
// request; given it anew once the service may be back, it is asked for again, and shows.
TEST_F(ImageTest, AFailedPictureIsAskedAgainOnlyWhenItsAddressIsGivenAnew) {
    m_service.setFault(u"/img/*"_s, ZlvSampleFault{503, {}, 0, false});
    ZlvNetworkImage image(picture(u"Back"_s), QString());
    ZLV_WAIT_FOR(image.state() == ZlvNetworkImage::State::failed, 10000);
    m_service.clearFaults();
    // The address has not changed, so nothing happens, although the service would answer by now.
    image.setUrl(picture(u"Back"_s));
    EXPECT_EQ(image.state(), ZlvNetworkImage::State::failed);
    EXPECT_EQ(requestsFor(u"Back"_s), 1);

    image.setUrlAgain(picture(u"Back"_s));
    ZLV_WAIT_FOR(image.state() == ZlvNetworkImage::State::loaded, 10000);
    EXPECT_FALSE(image.pictureSize().isEmpty());
    // A picture it has is not asked for again.
    image.setUrlAgain(picture(u"Back"_s));
    EXPECT_EQ(image.state(), ZlvNetworkImage::State::loaded);
    // One request that failed and one that succeeded; the last call added none.
    EXPECT_EQ(requestsFor(u"Back"_s), 2);
}

TEST_F(ImageTest, TheCacheKeepsNoMoreThanItsBound) {
    ZlvImageCache &cache = ZlvImageCache::instance();
    // The cost is counted in bytes, four to a pixel: 350 x 202 x 4 = 282,800. The bound of one and
    // a half pictures is 424,200, room for one but not for two at 565,600.
    const qsizetype onePicture = qsizetype(350) * 202 * 4;
    cache.setMaxCost(onePicture + onePicture / 2);
    ZlvNetworkImage first(picture(u"One"_s), QString());
    ZLV_WAIT_FOR(first.state() == ZlvNetworkImage::State::loaded, 10000);
    EXPECT_FALSE(cache.cached(QUrl(picture(u"One"_s))).isNull());
    ZlvNetworkImage second(picture(u"Two"_s), QString());
    ZLV_WAIT_FOR(second.state() == ZlvNetworkImage::State::loaded, 10000);
    // The first image is still alive here, so a widget showing a picture does not keep it in the
    // cache.
    EXPECT_TRUE(cache.cached(QUrl(picture(u"One"_s))).isNull());
    EXPECT_FALSE(cache.cached(QUrl(picture(u"Two"_s))).isNull());
    EXPECT_LE(cache.totalCost(), cache.maxCost());
}

TEST_F(ImageTest, AResizedImageShowsItsFittedCopyUntilThePictureComesAgainFromTheKeptFile) {
    // No decoded picture is kept: the images hold only their fitted copies.
    ZlvImageCache &cache = ZlvImageCache::instance();
    cache.setMaxCost(0);
    // Without a fade the first rendering is final, and fill covers the whole widget, so any pixel
    // can be probed and whole renderings compared.
    const auto make = [this](QSize size) {
        auto image = std::make_unique<ZlvNetworkImage>();
        image->resize(size);
        image->setFit(ZlvNetworkImage::Fit::fill);
        image->setFadeInDuration(0);
        image->setUrl(picture(u"Resize"_s));
        return image;
    };
    const auto image = make({100, 100});
    ZLV_WAIT_FOR(image->state() == ZlvNetworkImage::State::loaded, 10000);
    ASSERT_EQ(qAlpha(zlvRendered(*image).pixel(50, 50)), 255);
    EXPECT_EQ(cache.totalCost(), 0);
    // The downloaded file is kept apart from the decoded pictures and has a bound of its own, so
    // it is still there with a decoded cost of zero.
    EXPECT_TRUE(cache.hasFile(QUrl(picture(u"Resize"_s))));

    // First wide and flat, then narrow and tall, so the fitted copy is wrong in both directions
    // each time.
    for (const QSize size : {QSize(240, 60), QSize(60, 200)}) {
        image->resize(size);
        // At once: the old copy stretched, never a blank.
        const QImage stretched = zlvRendered(*image);
        // Two pixels in from the far corner, at (238, 58) in the first turn: well outside the old
        // 100 x 100 copy, so it is opaque only if that copy was stretched.
        EXPECT_EQ(qAlpha(stretched.pixel(size.width() - 2, size.height() - 2)), 255);
        const auto fresh = make(size);
        ZLV_WAIT_FOR(fresh->state() == ZlvNetworkImage::State::loaded, 10000);
        // A new image made at this size shows what the resized one must end up with; each poll
        // renders both again until they agree.
        ZLV_WAIT_FOR(zlvRendered(*image) == zlvRendered(*fresh), 10000);
    }
    EXPECT_EQ(requestsFor(u"Resize"_s), 1) << "decoded again from the kept file";

    // With the file gone too, it is downloaded again.
    cache.setMaxFileCost(0);
    // Lowering the bound to zero drops the file at once, not at the next download.
    EXPECT_FALSE(cache.hasFile(QUrl(picture(u"Resize"_s))));
    image->resize(90, 90);
    (void)zlvRendered(*image);
    // With neither a decoded picture nor a file left, painting at the new size has to lead to a
    // second request.
    ZLV_WAIT_FOR(requestsFor(u"Resize"_s) == 2, 10000);
    const auto fresh = make({90, 90});
    ZLV_WAIT_FOR(fresh->state() == ZlvNetworkImage::State::loaded, 10000);
    ZLV_WAIT_FOR(zlvRendered(*image) == zlvRendered(*fresh), 10000);
}

TEST_F(ImageTest, APageOfPicturesShownAtOnceIsFittedOverTheNextFramesWithoutLosingOne) {
    // Pictures that came while their page was hidden are fitted as the page paints; a frame fits
    // only its share of them, and the others follow.
    std::vector<std::unique_ptr<ZlvNetworkImage>> images;
    for (int i = 0; i < 48; ++i) {
        auto image = std::make_unique<ZlvNetworkImage>();
        image->resize(420, 300);
        image->setFadeInDuration(0);
        image->setPlaceholder(u"assets/images/defaultImage.jpg"_s);
        // The extra query value makes 48 different addresses, so there are 48 pictures to fit and
        // not one shared by all.
        image->setUrl(picture(u"Page"_s) + u"&n="_s + QString::number(i));
        images.push_back(std::move(image));
    }
    for (const auto &image : images)
        ZLV_WAIT_FOR(image->state() == ZlvNetworkImage::State::loaded, 10000);
    // Has no address, so it renders the placeholder alone; an image that still looks like this has
    // not had its picture fitted yet.
    ZlvNetworkImage placeholderOnly;
    placeholderOnly.resize(420, 300);
    placeholderOnly.setPlaceholder(u"assets/images/defaultImage.jpg"_s);
    const QImage placeholder = zlvRendered(placeholderOnly);
    // A first pass over the whole page, as one frame would paint it; nothing is checked, since
    // some images may still show the placeholder.
    for (const auto &image : images)
        (void)zlvRendered(*image);
    // Each image must get past the placeholder in some later frame; one that was forgotten would
    // run into the time limit.
    for (const auto &image : images)
        ZLV_WAIT_FOR(zlvRendered(*image) != placeholder, 10000);
}

TEST_F(ImageTest, ClipsAndFitsThePicture) {
    // The sample picture is 350 x 202: wide in a square widget.
    struct Case {
        const char *name;
        ZlvNetworkImage::Fit fit;
        bool circle;
        qreal radius;
        QPoint probe;
        // Opaque means an alpha of exactly 255, so a half-covered edge pixel counts as not opaque.
        bool opaque;
    };
    // In a 100 x 100 widget, contain and fitWidth scale to 100 wide and 202 x 100 / 350, about 58
    // high, leaving some 21 pixels free above, where y = 1 lies. Cover and fitHeight scale to the
    // full height and about 173 wide. The point (2, 2) is about 68 from the centre, beyond the
    // circle's 50; (1, 1) lies outside a corner arc of radius 20, while (50, 1) is on the straight
    // edge.
    const Case cases[] = {
        {"cover fills the top edge", ZlvNetworkImage::Fit::cover, false, 0, {50, 1}, true},
        {"contain leaves the top free", ZlvNetworkImage::Fit::contain, false, 0, {50, 1}, false},
        {"fill stretches to the corner", ZlvNetworkImage::Fit::fill, false, 0, {1, 1}, true},
        {"fitWidth leaves the top free", ZlvNetworkImage::Fit::fitWidth, false, 0, {50, 1}, false},
        {"fitHeight fills the top edge", ZlvNetworkImage::Fit::fitHeight, false, 0, {50, 1}, true},
        {"a circle clips the corner", ZlvNetworkImage::Fit::cover, true, 0, {2, 2}, false},
        {"a circle keeps the middle", ZlvNetworkImage::Fit::cover, true, 0, {50, 50}, true},
        {"rounded corners clip the corner", ZlvNetworkImage::Fit::fill, false, 20, {1, 1}, false},
        {"rounded corners keep the edge", ZlvNetworkImage::Fit::fill, false, 20, {50, 1}, true},
    };
    for (const Case &c : cases) {
        ZlvNetworkImage image;
        image.resize(100, 100);
        image.setFadeInDuration(0);
        image.setFit(c.fit);
        image.setCircle(c.circle);
        image.setCornerRadius(c.radius);
        image.setUrl(picture(u"Fit"_s));
        ZLV_WAIT_FOR(image.state() == ZlvNetworkImage::State::loaded, 10000);
        const int alpha = qAlpha(zlvRendered(image).pixel(c.probe));
        EXPECT_EQ(alpha == 255, c.opaque) << c.name << " alpha " << alpha;
    }
    // Nine widgets with different shapes share one picture: fit and clipping belong to the widget,
    // not to the cached entry.
    EXPECT_EQ(requestsFor(u"Fit"_s), 1);
}

TEST_F(ImageTest, ClicksOnlyWhenReleasedInside) {
    ZlvNetworkImage image;
    image.resize(80, 80);
    QSignalSpy clicked(&image, &ZlvNetworkImage::clicked);
    QTest::mouseClick(&image, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(clicked.size(), 1);
    QTest::mousePress(&image, Qt::LeftButton, {}, {40, 40});
    // Released at (200, 200), outside the 80 x 80 widget, so the press inside is not enough and
    // the count stays at one.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, {200, 200});
    EXPECT_EQ(clicked.size(), 1);
}

} // namespace

TEST_F(ImageTest, PaintsThePictureClippedToItsShapeAtEachSize) {
    // One image serves all the rows, so a clipped copy kept from the row before would be seen; a
    // new image for each row would hide that.
    ZlvNetworkImage image(picture(u"Clip"_s), QString());
    image.setFadeInDuration(0);
    QSignalSpy loaded(&image, &ZlvNetworkImage::loaded);
    ASSERT_TRUE(loaded.wait(10000));
    const auto frame = [&image](QSize size) {
        image.resize(size);
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        // Starts transparent, and DrawChildren leaves out the window background, so an alpha of
        // zero means that the image painted nothing there.
        out.fill(Qt::transparent);
        image.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
        return out;
    };
    // The kept picture follows the shape and the size: nothing stale shows after a change.
    const struct {
        qreal radius;
        bool circle;
        QSize size;
        // A point the shape must cut off; (-1, -1) stands for a row without one, where the corner
        // (0, 0) must be opaque instead.
        QPoint outside;
    } rows[] = {
        {0, false, {100, 60}, {-1, -1}},
        {20, false, {100, 60}, {1, 1}},
        {0, true, {100, 60}, {8, 8}},
        {0, true, {200, 120}, {16, 16}},
    };
    for (const auto &row : rows) {
        // Gives 1000, 1020, 1001 and 2001, a different number for each row.
        SCOPED_TRACE(row.size.width() * 10 + int(row.radius) + int(row.circle));
        image.setCornerRadius(row.radius);
        image.setCircle(row.circle);
        const QImage shown = frame(row.size);
        EXPECT_EQ(qAlpha(shown.pixel(row.size.width() / 2, row.size.height() / 2)), 255);
        // In a 100 x 60 widget this is (90, 30), 40 from the centre: a round circle of radius 30
        // would cut it off, so the circle setting has to give an ellipse that fills the widget. At
        // (8, 8) the ellipse sum is about 0.71 + 0.54 = 1.24, more than 1 and so outside. The last
        // row doubles both sizes and the probe, which a clip left at the old size would fail.
        EXPECT_EQ(qAlpha(shown.pixel(row.size.width() * 9 / 10, row.size.height() / 2)), 255);
        if (row.outside.x() >= 0)
            EXPECT_EQ(qAlpha(shown.pixel(row.outside)), 0);
        else
            EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 255);
    }
}
