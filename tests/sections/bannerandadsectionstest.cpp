// The banner carousel's page arithmetic and taps, and the advertisement's target rules.
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "sections/core/uisection/mode/art/zlvartbannermodel.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "sections/core/uisection/sectioncenter/zlvsectioncentermachine.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "tests/sections/sectiontestfixture.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Makes banners with a chosen number of cards and reads their dots. The tests rely on pages being
// virtual: a page shows the card given by its number modulo the card count.
class BannerSectionTest : public SectionTest {
protected:
    // The block names its own index, yet the view model reports the common banner key, as the
    // first test checks. EXPECT is used because the function returns a value. A count of 0 is
    // allowed and gives a banner without pages and dots.
    ZLVGlobalSectionTemplateBanner *banner(int count) {
        auto vm = ZLVGlobalSectionBannerViewModel::fromChild(
            block(programmeItems(count), ZlvJson{{"blockIndex", "NEW_APP_ZONGYI_BANNER"}}));
        EXPECT_TRUE(vm);
        return place(new ZLVGlobalSectionTemplateBanner(vm), 1080);
    }
    // One flag for each dot, so comparing the whole list proves both which dot is lit and that no
    // other is. It must not be called for a banner without cards, whose dots are null.
    [[nodiscard]] static std::vector<bool> dots(const ZLVGlobalSectionTemplateBanner *view) {
        std::vector<bool> lit;
        for (int i = 0; i < view->pageDots()->count(); ++i)
            lit.push_back(i == view->pageDots()->current());
        return lit;
    }
};

} // namespace

TEST_F(BannerSectionTest, StartsFourRoundsInWithinTheVirtualPages) {
    setWindow(1200, 800);
    struct Case {
        int count;
        int initialPage;
        int pages;
    };
    // 15 cards would start past the last of the 60 pages: the banner starts on the last one. More
    // cards than pages get eight rounds of them, so that every card can be reached, and start
    // four rounds in on card 0.
    for (const Case c : {Case{1, 4, 60}, Case{3, 12, 60}, Case{4, 16, 60}, Case{15, 59, 60}, Case{60, 59, 60},
                         Case{61, 244, 488}, Case{3000, 12000, 24000}}) {
        auto *view = banner(c.count);
        EXPECT_EQ(view->kindTag(), u"ZLVGlobalSectionTemplateBanner"_s);
        EXPECT_EQ(view->height(), 330);
        EXPECT_EQ(view->sectionViewModel()->templateKey(), u"NEW_APP_HOME_BANNER"_s);
        EXPECT_EQ(view->initialPage(), c.initialPage) << c.count;
        EXPECT_EQ(view->pageView()->pageCount(), c.pages);
        EXPECT_EQ(view->pageView()->currentPage(), c.initialPage);
        EXPECT_EQ(view->pageDots()->count(), c.count);
        // The controller is dereferenced on the next line, so the test stops here if there is
        // none.
        ASSERT_TRUE(view->bannerPageController());
        // The page is 600 wide in a window of 1200, which makes the fraction 0.5.
        EXPECT_DOUBLE_EQ(view->bannerPageController()->viewportFraction, 0.5);
        QWidget *page = view->pageView()->pageWidget(c.initialPage);
        ASSERT_NE(page, nullptr);
        // The modulo ties page to card: 244 % 61 = 0 starts on the first card, while the capped
        // start of 15 cards is 59 % 15 = 14, the last one.
        EXPECT_EQ(page->property("bannerItemIndex").toInt(), c.initialPage % c.count);
        delete view;
    }
    // A list too long for eight rounds within the largest page number gets fewer, down to one.
    const int most = std::numeric_limits<int>::max();
    EXPECT_EQ(ZLVGlobalSectionTemplateBanner::pageCountFor(most / 3), 3 * (most / 3));
    EXPECT_EQ(ZLVGlobalSectionTemplateBanner::initialPageFor(most / 3), most / 3);
    EXPECT_EQ(ZLVGlobalSectionTemplateBanner::pageCountFor(most), most);
    EXPECT_EQ(ZLVGlobalSectionTemplateBanner::initialPageFor(most), 0);
}

TEST_F(BannerSectionTest, SwipingMovesTheCurrentItemAndItsDot) {
    setWindow(1200, 800);
    auto *view = banner(3);
    // Three cards start on page 12, and 12 % 3 = 0 lights the first dot.
    EXPECT_EQ(dots(view), (std::vector<bool>{true, false, false}));
    // The neighbours peek in: item 2 left of page 12, item 1 right of it.
    ASSERT_NE(view->pageView()->pageWidget(11), nullptr);
    // 11 % 3 = 2 and 13 % 3 = 1, so the card before the first is the last one and the row has no
    // visible end.
    EXPECT_EQ(view->pageView()->pageWidget(11)->property("bannerItemIndex").toInt(), 2);
    EXPECT_EQ(view->pageView()->pageWidget(13)->property("bannerItemIndex").toInt(), 1);
    EXPECT_FALSE(view->pageView()->pageWidget(11)->property("bannerCurrent").toBool());

    view->pageView()->jumpToPage(11);
    // This index counts cards, not pages: page 11 reports 2.
    EXPECT_EQ(view->currentPageIndex(), 2);
    EXPECT_EQ(dots(view), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(view->pageView()->pageWidget(11)->property("bannerCurrent").toBool());

    // A resize keeps the page; only the fraction follows the window.
    setWindow(500, 800);
    EXPECT_EQ(view->pageView()->currentPage(), 11);
    // With 500 pixels the fraction rises to 1.2, so a page is wider than the view; values above 1
    // are expected and not capped.
    EXPECT_DOUBLE_EQ(view->bannerPageController()->viewportFraction, 600.0 / 500);
    // The initial page stays at the original start even though the current page is 11 by now. The
    // two must not be confused when the controller is renewed.
    EXPECT_EQ(view->bannerPageController()->initialPage, 12);

    // One card: every page is that card and highlighted.
    setWindow(1200, 800);
    auto *single = banner(1);
    // The highlight goes by card, not by page. With one card, 4 % 1 and 5 % 1 are both 0, so the
    // neighbour is marked as current as well.
    EXPECT_TRUE(single->pageView()->pageWidget(4)->property("bannerCurrent").toBool());
    EXPECT_TRUE(single->pageView()->pageWidget(5)->property("bannerCurrent").toBool());
}

TEST_F(BannerSectionTest, TapOpensTheItemAndNoCardsShowNothing) {
    setWindow(1200, 800);
    auto *view = banner(3);
    // Page 12 is the start for three cards and shows card 0, hence "t0", "c0.jpg" and "v0" in the
    // checks below.
    QWidget *page = view->pageView()->pageWidget(12);
    ASSERT_NE(page, nullptr);
    auto *picture = page->findChild<ZlvNetworkImage *>(u"bannerPicture"_s);
    // The view appends a resize request to the address from the item, so it differs from what the
    // view model holds.
    EXPECT_EQ(picture->url(),
              u"https://127.0.0.1:1/img/c0.jpg?x-oss-process=image/resize,w_1242,h_699,m_mfit/format,webp"_s);
    EXPECT_EQ(page->findChild<QLabel *>(u"bannerTitle"_s)->text(), u"t0"_s);
    click(page->findChild<QWidget *>(u"bannerPage"_s));
    EXPECT_TRUE(m_console->contains(u"点击了这里~"_s));
    // The size is asserted before the first message is read; it also shows that one tap sends one
    // message.
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_route_key"_s);
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "v0"}}));

    auto *empty = banner(0);
    EXPECT_EQ(empty->height(), 0);
    // Without cards neither pages nor dots are made, so code that uses them must check for null.
    EXPECT_EQ(empty->pageView(), nullptr);
    EXPECT_EQ(empty->pageDots(), nullptr);
}

TEST(BannerViewModelTest, ArtBannerEntriesBecomeCards) {
    // Fields that could be mistaken for one another hold different values, so each check below
    // shows which one was read.
    const ZlvJson advert = {{"id", "1"},
                            {"recPosition", "r"},
                            {"title", "舞蹈"},
                            {"descript", "d"},
                            {"skipType", "s"},
                            {"resourceId", "x"},
                            {"imgUrl", "i"},
                            {"itemId", "it"},
                            {"customImgResid", ""},
                            {"customImgUrl", "https://x/c.jpg"},
                            {"upDate", "2024-01-01 00:00:00"},
                            {"downDate", "2024-02-01 00:00:00"},
                            {"sort", "1"},
                            {"positionCode", ""},
                            {"program", ""},
                            {"skipCode", ""},
                            {"skipName", ""},
                            {"extendedField1", ""},
                            {"extendedField2", ""},
                            {"extendedField3", ""},
                            {"extendedField4", ""},
                            {"extendedField5", ""},
                            {"platType", 1},
                            {"videoType", ""}};
    std::optional<ZlvArtBannerModel> model = ZlvArtBannerModel::fromJson(ZlvJson{
        {"pageNum", 1}, {"pageSize", 10}, {"totalPages", 1}, {"allAdvList", ZlvJson::array({advert})}});
    // Parsing returns an optional, and the model is dereferenced from here on, so a failed parse
    // has to end the test.
    ASSERT_TRUE(model.has_value());
    auto vm = ZLVGlobalSectionBannerViewModel::withArtBannerModel(*model);
    EXPECT_EQ(vm->templateKey(), u"NEW_APP_HOME_BANNER"_s);
    EXPECT_FALSE(vm->title().has_value());
    EXPECT_FALSE(vm->moreLabel().has_value());
    ASSERT_EQ(vm->items().size(), 1u);
    const auto &item = vm->items()[0];
    EXPECT_EQ(item.itemTitle, std::optional(u"舞蹈"_s));
    EXPECT_EQ(item.itemDesc, std::optional(u"d"_s));
    // The custom image address wins over imgUrl, which holds "i".
    EXPECT_EQ(item.imgUrl, std::optional(u"https://x/c.jpg"_s));
    // The detail id comes from itemId, "it", and not from id or resourceId, which hold "1" and
    // "x".
    EXPECT_EQ(item.detailId, std::optional(u"it"_s));
    EXPECT_EQ(item.skipType, std::optional(u"s"_s));
    EXPECT_FALSE(item.jumpUrl.has_value());

    model->allAdvList.clear();
    EXPECT_TRUE(ZLVGlobalSectionBannerViewModel::withArtBannerModel(*model)->items().empty());
}

// The route name is taken from the path: the query is cut off and leading "fl" parts drop out,
// even when doubled, so "/fl/fl/medal" gives "medal". A web address has no route name, although
// its path may look like one, so "filterpage" behind http is not opened in the app. Text without a
// path and an address whose host cannot be parsed give none either.
TEST(AdTargetTest, RouteNamesComeFromThePathWithoutFl) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"/fl/filterpage?label=cartoon"_s, u"filterpage"_s},
        {u"/filterpage?label=cartoon"_s, u"filterpage"_s},
        {u"/fl/search"_s, u"search"_s},
        {u"zlv://orvex.zelvotv.app/fl/fl/medal"_s, u"medal"_s},
        {u"http://example.org/filterpage"_s, std::nullopt},
        {u"https://example.org/x"_s, std::nullopt},
        {QString(), std::nullopt},
        {u"?label=a"_s, std::nullopt},
        {u"http%%"_s, std::nullopt},
        // Read tolerantly: raw blanks, bars, braces and a lone "%" are taken as written.
        {u"/fl/filterpage?label=亲子 动画|{1}%"_s, u"filterpage"_s},
        {u"zlv://[::1/fl/filterpage"_s, std::nullopt},
    };
    // The two sides are compared as optionals, so "no name" and an empty name would count as
    // different.
    for (const auto &[target, name] : cases)
        EXPECT_EQ(ZLVGlobalSectionAd::routeNameOf(target), name) << target.toStdString();
}

TEST_F(SectionTest, AdvertOpensARegisteredPageOrGoesToTheBridge) {
    setWindow(1200, 800);
    struct Case {
        const char *detailId;
        const char *jumpUrl;
        const char *route;  // pushed route, or nullptr
        const char *posted; // desktop message without a token, or nullptr
    };
    // The first two rows show that either field can hold the target while the other is empty. The
    // next two have no page to open in the app, one by its name and one by being a web address,
    // and go on to the bridge, which answers with the login hint. With both fields empty nothing
    // happens.
    const Case cases[] = {
        {"", "/filterpage?label=cartoon", "filterpage", nullptr},
        {"/fl/filterpage?label=cartoon", "", "filterpage", nullptr},
        {"/fl/search", "", nullptr, "kOrvex_Desktop_login_tip_key"},
        {"http://example.org/filterpage", "", nullptr, "kOrvex_Desktop_login_tip_key"},
        {"", "", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        // Messages are cleared for each row because exactly one or none is expected. The console
        // is left alone, which lets the checks after the loop look back at earlier rows.
        m_posts.clear();
        // Only the first item counts for the picture and the target; the other two are there to
        // show that they are passed over.
        const ZlvJson items = ZlvJson::array({{{"detailId", c.detailId},
                                               {"jumpUrl", c.jumpUrl},
                                               {"skipType", "35eb8339f34b4531b7238a23b55f0418"},
                                               {"imgUrl", "https://127.0.0.1:1/img/ad.jpg"}},
                                              {{"detailId", "second"}},
                                              {{"detailId", "third"}}});
        auto vm = ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_AD2"_s, block(items));
        auto *view = place(new ZLVGlobalSectionAd(vm), 540);
        EXPECT_EQ(view->kindTag(), u"ZLVGlobalSectionAd"_s);
        EXPECT_EQ(
            view->picture()->url(),
            u"https://127.0.0.1:1/img/ad.jpg?x-oss-process=image/resize,w_1242,h_699,m_mfit/format,webp"_s);
        click(view->picture());
        if (c.route) {
            EXPECT_EQ(currentPage()->name, QString::fromUtf8(c.route)) << c.detailId << c.jumpUrl;
            // The query of the target becomes the page's arguments, so "label=cartoon" arrives as
            // a label with the value "cartoon".
            EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"label", "cartoon"}}));
            // Takes the pushed page off again, since the rows that open nothing expect the depth
            // to be back at 1.
            m_navigator->pop();
        } else {
            EXPECT_EQ(m_navigator->depth(), 1) << c.detailId << c.jumpUrl;
        }
        if (c.posted) {
            ASSERT_EQ(m_posts.size(), 1u) << c.detailId;
            EXPECT_EQ(m_posts[0].name, QString::fromUtf8(c.posted));
        } else {
            EXPECT_TRUE(m_posts.empty()) << c.detailId << c.jumpUrl;
        }
        delete view;
    }
    EXPECT_TRUE(m_console->contains(u"detailId：/fl/search"_s));
    // The number is 800, the smaller side of the 1200 by 800 window set at the start.
    EXPECT_TRUE(m_console->contains(u"minW：800"_s));

    // A programme advert opens the video page; an advert without items shows nothing.
    auto vm = ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_AD1"_s, block(programmeItems(1)));
    auto *view = place(new ZLVGlobalSectionAd(vm), 540);
    click(view->picture());
    // back() on an empty list is undefined behaviour, so the test ends here if nothing was posted.
    ASSERT_FALSE(m_posts.empty());
    EXPECT_EQ(m_posts.back().name, u"kOrvex_Desktop_route_key"_s);
    EXPECT_EQ(m_posts.back().body, (ZlvJson{{"videoId", "v0"}}));
    auto *empty = new ZLVGlobalSectionAd(
        ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_AD1"_s, block(ZlvJson::array())));
    EXPECT_EQ(empty->picture(), nullptr);
    EXPECT_TRUE(empty->isHidden());
    // This view was made without a parent and not handed to place(), so the test deletes it
    // itself.
    delete empty;
}

// Checks that the section centre picks the view from the view model alone. The programme section
// appears twice because it can be built from the watch history, empty here, or from a block, and
// both must lead to the same view.
TEST_F(SectionTest, SectionCentreShowsTheRealBannerProgrammeAndAdvert) {
    setWindow(1200, 800);
    // Declared before the loop makes any views, this parent owns them and deletes them when the
    // test ends.
    QWidget parent;
    const std::vector<std::pair<std::shared_ptr<ZLVGlobalSectionViewModelBase>, QString>> rows{
        {ZLVGlobalSectionBannerViewModel::fromChild(block(programmeItems(2))),
         u"ZLVGlobalSectionTemplateBanner"_s},
        {ZLVGlobalSectionTemplateProgrammeViewModel::buildWithHistoryModel({}),
         u"ZLVGlobalSectionTemplateProgramme"_s},
        {ZLVGlobalSectionTemplateProgrammeViewModel::withChild(u"NEW_APP_CHOICE_BLOCK"_s,
                                                               block(programmeItems(1))),
         u"ZLVGlobalSectionTemplateProgramme"_s},
        {ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_AD1"_s, block(programmeItems(1))),
         u"ZLVGlobalSectionAd"_s},
    };
    for (const auto &[viewModel, kind] : rows) {
        ZLVSectionView *view = ZLVSectionCenterMachine::sectionTemplateWithViewModel(viewModel, &parent);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->kindTag(), kind);
        // Compares pointers, not contents: the view must hold the very view model it was given, so
        // that later changes to it reach the view.
        EXPECT_EQ(view->sectionViewModel(), viewModel);
    }
}
