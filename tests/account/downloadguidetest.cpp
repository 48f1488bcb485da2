// The download guide (its code, picture and text, closing by the backdrop only) and the account
// package's named routes.
#include "account/mine/ui/zlvdownloadguide.h"
#include "account/mine/viewmodel/zelvomineroute.h"
#include "platform/ui/zlvqrview.h"
#include "routes/zlvroutes.h"
#include "tests/account/accounttestfixture.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

using namespace Qt::StringLiterals;

// Opens the guide as a dialog that fills the window, on top of the home page of the base fixture.
class DownloadGuideTest : public AccountTest {
protected:
    ZLVDownloadGuide *openGuide() {
        ZlvDialogOptions options;
        options.barrierColor = Qt::transparent;
        options.fillWindow = true;
        // With no transition to wait for, the tests can read positions and click right after the
        // push.
        options.transition = ZlvRouteTransition::none();
        ZlvRoute *route = m_root->pushDialog(
            [](QWidget *context) -> QWidget * { return new ZLVDownloadGuide(context); }, options);
        // Null when nothing was pushed or the page is of another class, so each test asserts the
        // result before using it.
        return route ? qobject_cast<ZLVDownloadGuide *>(route->page()) : nullptr;
    }
};

TEST_F(DownloadGuideTest, TheCodeOfTheDownloadPageLiesOnItsPictureAboveTheTwoLines) {
    ZLVDownloadGuide *guide = openGuide();
    ASSERT_NE(guide, nullptr);
    // The download page on the web host, which the tests point at the sample service.
    EXPECT_EQ(guide->qrView()->text(), u"https://127.0.0.1:%1/app/download/"_s.arg(service().port()));
    EXPECT_GT(guide->qrView()->moduleCount(), 0);
    EXPECT_EQ(guide->qrView()->background(), QColor(Qt::transparent));
    EXPECT_EQ(guide->qrView()->foreground(), QColor(Qt::black));
    EXPECT_EQ(guide->qrView()->quietZone(), 10);

    // Centred in the 1280 x 800 window: (1280 - 420) / 2 = 430 and (800 - 420) / 2 = 190.
    EXPECT_EQ(guide->box()->geometry(), QRect(430, 190, 420, 420));
    QLabel *picture = guide->picture();
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->width(), 250);
    // Scaled to its width, not squashed: the asset is 500 x 640.
    EXPECT_EQ(picture->height(), 320);
    EXPECT_EQ(guide->qrView()->parentWidget(), picture);
    // In the picture's coordinates, as the code is its child: the left edge is at 87, which leaves
    // 13 free at the right of the 250 wide picture.
    EXPECT_EQ(guide->qrView()->geometry(), QRect(250 - 13 - 150, 70, 150, 150));
    EXPECT_EQ(picture->y(), 20 + 10);

    EXPECT_EQ(guide->textLabel()->text(), u"该功能使用手机或Pad体验更佳\n扫描二维码"_s);
    EXPECT_EQ(guide->textLabel()->alignment(), Qt::AlignCenter);
    // QRect::bottom() is the last row inside, so + 1 gives the first row below the picture: 30 +
    // 320 = 350. The text starts 5 lower, at 355.
    EXPECT_EQ(guide->textLabel()->y(), picture->geometry().bottom() + 1 + 5);
    EXPECT_LE(guide->textLabel()->geometry().bottom(), 420 - 20);
}

TEST_F(DownloadGuideTest, OnlyATapOutsideTheBoxClosesTheGuide) {
    ZLVDownloadGuide *guide = openGuide();
    ASSERT_NE(guide, nullptr);
    QTest::mouseClick(guide->box(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(guide->textLabel(), Qt::LeftButton);
    QTest::mouseClick(guide->qrView(), Qt::LeftButton);
    // Home and guide are still there: clicks on the box, its text and its code do not reach the
    // backdrop.
    EXPECT_EQ(m_root->depth(), 2);
    // Near the window's lower right corner, well outside the box, which ends at x 849 and y 609.
    QTest::mouseClick(guide->backdrop(), Qt::LeftButton, {}, QPoint(1270, 790));
    EXPECT_EQ(m_root->depth(), 1);
}

// Resets the registrar and the route registry before and after each test. Both are reached through
// a shared instance, so a route replaced in one test would otherwise still be there in the next.
class MineRouteTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        ZELVOMineRoute::resetForTesting();
        ZLVRoutes::resetForTesting();
    }
    void TearDown() override {
        ZELVOMineRoute::resetForTesting();
        ZLVRoutes::resetForTesting();
        AccountTest::TearDown();
    }
};

TEST_F(MineRouteTest, TheFourRoutesRegisterOnceAndEveryPushBuildsAFreshPage) {
    const QStringList names = {u"zelvocoinstaskcenter"_s, u"zelvocoinsdetail"_s, u"medal"_s, u"medalWear"_s};
    // After the reset, this first access is what puts the four routes into the registry, in the
    // order of `names`.
    ZELVOMineRoute &first = ZELVOMineRoute::instance();
    EXPECT_EQ(ZLVRoutes::instance().registrationOrder(), names);
    // A later registration of a name replaces it; touching the registrar again does not undo that.
    ZLVRoutes::instance().registerRoutesWithMap(
        {{u"medal"_s, [](QWidget *context) -> QWidget * { return new QLabel(u"other"_s, context); }}});
    EXPECT_EQ(&ZELVOMineRoute::instance(), &first);
    // Still four: the second "medal" took the place of the first instead of adding an entry.
    EXPECT_EQ(ZLVRoutes::instance().routes().size(), size_t(4));
    QWidget probe;
    // The built label is a child of `probe`, which deletes it at the end of the test.
    EXPECT_NE(qobject_cast<QLabel *>(ZLVRoutes::instance().builderFor(u"medal"_s)(&probe)), nullptr);

    m_root->setRouteTable(&ZLVRoutes::instance().routes());
    ZlvRoute *one = m_root->pushNamed(u"zelvocoinstaskcenter"_s);
    ZlvRoute *two = m_root->pushNamed(u"zelvocoinstaskcenter"_s);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Both pages are alive at this point, so different addresses do prove two separate pages.
    EXPECT_NE(one->page(), two->page());
    EXPECT_EQ(QString::fromUtf8(two->page()->metaObject()->className()), u"ZLVZelvoCoinsTaskCenterPage"_s);
}

TEST_F(DownloadGuideTest, ThePictureEndsAtItsRoundedCorners) {
    ZLVDownloadGuide *guide = openGuide();
    ASSERT_NE(guide, nullptr);
    // Lets pending layout and paint events run before the box is captured.
    QCoreApplication::processEvents();
    const QImage shot = guide->box()->grab().toImage();
    const QRect picture = guide->picture()->geometry();
    // Row 5 lies above the picture, which starts at row 30, so this is the box's own colour.
    const QRgb boxColour = shot.pixel(5, 5);
    // The very corners show the black box; the picture's blue shows just inside them.
    for (const QPoint &corner :
         {picture.topLeft(), picture.topRight(), picture.bottomLeft(), picture.bottomRight()})
        EXPECT_EQ(shot.pixel(corner), boxColour) << corner.x() << "," << corner.y();
    // 12 pixels inwards on both axes is past the rounding, so the picture must show here; without
    // this the corner check would also pass for a picture that is not drawn at all.
    EXPECT_NE(shot.pixel(picture.topLeft() + QPoint(12, 12)), boxColour);
    EXPECT_NE(shot.pixel(picture.topRight() + QPoint(-12, 12)), boxColour);
    EXPECT_NE(shot.pixel(picture.bottomLeft() + QPoint(12, -12)), boxColour);
}
