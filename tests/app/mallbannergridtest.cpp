// The mall banner's paging, the goods grid's sizes and texts, and the web links of both.
#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomegridcard.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/app/malltestfixture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Ids start at 100, so that item 0 has id "100", which the grid test expects in its link. The
// whole price 19.0 and the fractional 9.9 cover both forms of the price text.
ZLVMallHomeItemList mallItems(int count) {
    ZLVMallHomeItemList items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<ZLVMallHomeItem>();
        item->id = QString::number(100 + i);
        item->name = u"商品"_s + QString::number(i);
        item->image = u"https://127.0.0.1:1/img/g.jpg"_s;
        item->oriPrice = 19.0;
        item->perPrice = 9.9;
        item->totalSales = 0;
        items.push_back(item);
    }
    return items;
}

class MallBannerGridTest : public MallTest {};
} // namespace

TEST_F(MallBannerGridTest, BannerPagesWrapFromTheMiddleOnlyWithFourOrMorePictures) {
    // Up to three pictures get one page each. From four on there are 99 pages, or twice the
    // pictures if that is more. The start page is half the page count, rounded down, and the
    // picture is that page modulo the pictures: for 5 pictures 99 / 2 = 49 and 49 % 5 = 4.
    struct Case {
        int items;
        int pages;
        int startPage;
        int startIndex;
    };
    // More pictures than the 99 pages: twice the pictures, so that every one can be reached, from
    // picture 0 in the middle.
    for (const Case c : {Case{5, 99, 49, 4}, Case{4, 99, 49, 1}, Case{3, 3, 1, 1}, Case{1, 1, 0, 0},
                         Case{99, 99, 49, 49}, Case{100, 200, 100, 0}, Case{3000, 6000, 3000, 0}}) {
        ZLVMallBannerWidget banner(ZLVMallBannerViewModel::fromHome(mallItems(c.items)));
        EXPECT_EQ(banner.pageCount(), c.pages) << c.items;
        ASSERT_NE(banner.pageView(), nullptr);
        // The carousel and its controller must agree with the banner's own figures, or the first
        // page shown and the lit dot would part.
        EXPECT_EQ(banner.pageView()->pageCount(), c.pages) << c.items;
        EXPECT_EQ(banner.pageView()->currentPage(), c.startPage) << c.items;
        EXPECT_EQ(banner.bannerPageController()->initialPage, c.startPage) << c.items;
        EXPECT_TRUE(banner.bannerPageController()->keepPage);
        // The lit dot is the picture shown from the start.
        EXPECT_EQ(banner.currentIndex(), c.startIndex) << c.items;
        ASSERT_NE(banner.pageDots(), nullptr);
        EXPECT_EQ(banner.pageDots()->count(), c.items);
        EXPECT_EQ(banner.pageDots()->current(), c.startIndex);
    }
    // Doubling the largest int would overflow, so the page count stops at that limit.
    EXPECT_EQ(ZLVMallBannerWidget::pageCountFor(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST_F(MallBannerGridTest, SettlingOnAPageLightsItsPictureAndThreePicturesStopAtTheirEnds) {
    ZLVMallBannerWidget *five = show(new ZLVMallBannerWidget(ZLVMallBannerViewModel::fromHome(mallItems(5))));
    // A page is 750 wide in a 1280 window, which leaves parts of the neighbouring pages in view.
    EXPECT_DOUBLE_EQ(five->bannerPageController()->viewportFraction, 750.0 / 1280);
    // 50 % 5 = 0 and 52 % 5 = 2, so the dot starts again at the first picture while the page
    // number keeps rising.
    five->pageView()->jumpToPage(50);
    EXPECT_EQ(five->currentIndex(), 0);
    five->pageView()->jumpToPage(52);
    EXPECT_EQ(five->currentIndex(), 2);
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"index = 52"_s));
    // The start page is logged as well, with its picture: 49 % 5 = 4.
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"index: 49, resultIndex: 4"_s));
    ASSERT_NE(five->pageView()->pageWidget(52), nullptr);
    EXPECT_EQ(five->pageView()->pageWidget(52)->property("bannerItemIndex").toInt(), 2);

    ZLVMallBannerWidget three(ZLVMallBannerViewModel::fromHome(mallItems(3)));
    // Three pages end at 0 and 2. A jump beyond them is clamped to the nearest end instead of
    // wrapping or being ignored.
    three.pageView()->jumpToPage(5);
    EXPECT_EQ(three.pageView()->currentPage(), 2);
    three.pageView()->jumpToPage(-1);
    EXPECT_EQ(three.pageView()->currentPage(), 0);
}

TEST_F(MallBannerGridTest, ABannerPictureOpensItsGoodsPage) {
    auto items = mallItems(2);
    items[1]->id = u"7&x=1"_s;
    ZLVMallBannerWidget *banner = show(new ZLVMallBannerWidget(ZLVMallBannerViewModel::fromHome(items)));
    // Two pictures make two pages, and 2 / 2 = 1 is the start page. The item with the special id
    // is therefore the one on show and can be clicked without paging.
    QWidget *page = banner->pageView()->pageWidget(1);
    ASSERT_NE(page, nullptr);
    QWidget *tap = page->findChild<QWidget *>(u"mallBannerPage"_s);
    ASSERT_NE(tap, nullptr);
    QTest::mouseClick(tap, Qt::LeftButton);
    ASSERT_EQ(webLinks().size(), 1);
    EXPECT_EQ(webLinks().front(), ZLVMallWebLink::goodsDetailAddress(u"7&x=1"_s));
    // The id cannot add a parameter of its own to the shop's address.
    EXPECT_TRUE(webLinks().front().contains(u"id=7%26x%3D1&type=normal&hideNav=1&hideShare=1"_s));
    // The tap gives one login tip in addition to opening the link; the tip does not hold the link
    // back.
    EXPECT_EQ(loginTips, 1);
}

TEST(MallGridTest, CardWidthFollowsTheWindowAndNeverDividesByZero) {
    struct Case {
        double window;
        double adWidth;
    };
    // The figures fit 140 taken off the window and 10 between columns: 1280 leaves 1140, less six
    // gaps of 10 is 1080, shared by 7 columns. At 310 one column takes all 170. From 140 down
    // nothing is left and the width is 0, not negative.
    for (const Case c :
         {Case{1920, 1680.0 / 11}, Case{1280, 1080.0 / 7}, Case{310, 170}, Case{140, 0}, Case{50, 0}})
        EXPECT_NEAR(ZLVMallHomeGridviewWidget::adWidth(c.window), c.adWidth, 1e-9) << c.window;
    EXPECT_NEAR(ZLVMallHomeGridviewWidget::adWidth(1920), 152.73, 0.005);
    EXPECT_NEAR(ZLVMallHomeGridviewWidget::adWidth(1280), 154.29, 0.005);
}

TEST(MallGridTest, PricesAlwaysCarryADecimalPoint) {
    // A whole number gets ".0", while a fraction is written in its short form without padding to
    // two places.
    EXPECT_EQ(ZLVMallHomeGridCard::priceText(12), u"￥12.0"_s);
    EXPECT_EQ(ZLVMallHomeGridCard::priceText(12.5), u"￥12.5"_s);
    EXPECT_EQ(ZLVMallHomeGridCard::priceText(9.9), u"￥9.9"_s);
    EXPECT_EQ(ZLVMallHomeGridCard::priceText(0), u"￥0.0"_s);
}

TEST_F(MallBannerGridTest, GridShowsEveryGoodsItemWithItsPricesAndOpensItsPage) {
    auto items = mallItems(9);
    // A goods item may lack a description; its label must then be empty rather than show leftover
    // text.
    items[0]->desc.reset();
    auto *grid = show(new ZLVMallHomeGridviewWidget(
                          ZLVGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(items)),
                      QSize(1160, 800)); // the pane beside the tab column
    ASSERT_EQ(grid->cardCount(), 9);
    ZLVMallHomeGridCard *card = grid->cardAt(0);
    EXPECT_EQ(card->nameLabel()->text(), u"商品0"_s);
    EXPECT_EQ(card->descLabel()->text(), u""_s);
    EXPECT_EQ(card->oriPriceLabel()->text(), u"￥19.0"_s);
    EXPECT_TRUE(card->oriPriceLabel()->font().strikeOut());
    EXPECT_EQ(card->perPriceLabel()->text(), u"￥9.9"_s);
    EXPECT_EQ(card->salesLabel()->text(), u"已售：0"_s);
    // The item's address gets a resizing query for the picture service, so the card does not load
    // the full picture.
    EXPECT_EQ(card->picture()->url(),
              u"https://127.0.0.1:1/img/g.jpg?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"_s);

    // A 1280 window's pane: 7 columns of 154.29 inside the margins, cards 234.29 high.
    ZLV_WAIT_FOR(grid->grid()->width() == 1140, 2000);
    // Columns and card sizes depend on the laid-out width, hence the wait for 1140 first: the 1160
    // pane less 20. Nine items fill one row of seven and start a second.
    EXPECT_EQ(grid->grid()->columns(), 7);
    EXPECT_NEAR(grid->grid()->itemRect(0).width(), 1080.0 / 7, 0.5);
    // The height is the card's width plus 80, so it changes with the window.
    EXPECT_NEAR(grid->grid()->itemRect(0).height(), 1080.0 / 7 + 80, 0.5);

    // The click goes to the tap area inside the card, the child that handles it.
    QTest::mouseClick(card->findChild<ZlvSectionTapArea *>(), Qt::LeftButton);
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"点击了：商品0"_s));
    EXPECT_EQ(webLinks(), QStringList{ZLVMallWebLink::goodsDetailAddress(u"100"_s)});

    // A grid narrower than one card still has a column.
    m_window->resize(60, 400);
    // Both sizes are changed: the widget's drives the layout, and ZlvWindow's is a separate value
    // that a resize of this test window is not relied on to update. At 60 the card width is 0,
    // which must not leave the grid without columns.
    ZlvWindow::instance().setSizeForTesting(QSize(60, 400));
    ZLV_WAIT_FOR(grid->grid()->width() == 40, 2000);
    EXPECT_EQ(grid->grid()->columns(), 1);
}
