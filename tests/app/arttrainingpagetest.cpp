// The art tab: its bar (city, search box), the loading chain of its sections, a tab choice, a
// failing or stale step, and a reload when the location store notifies.
#include "app/pages/art/ui/zlvarttrainingpage.h"
#include "app/pages/art/viewmodel/zlvarttrainingviewmodel.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "tests/app/arttestfixture.h"
#include "tests/support/zlvbannerpages.h"
#include "tests/support/zlvpointer.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
const QString kBanner = u"/art/homePage/getBannerContent"_s;
const QString kCategories = u"/art/homePage/orgCategoryList"_s;
const QString kRecommend = u"/art/homePage/orgRecommend/v2"_s;

QStringList kindsOf(ZLVArtTrainingViewModel *viewModel) {
    QStringList kinds;
    for (const auto &section : viewModel->items())
        kinds << section->kindTag();
    return kinds;
}

const QStringList kLoaded = {u"ZLVGlobalSectionBannerViewModel"_s, u"ZLVGlobalSectionActivityAreaViewModel"_s,
                             u"ZLVGlobalSectionActivityAreaViewModel"_s,
                             u"ZLVArtTrainingTitleWidgetViewModel"_s, u"ZLVSectionArtProgrammeViewModel"_s};

// The ids of the grid's organisations, in order.
QList<std::int64_t> gridOrgIds(ZLVArtTrainingViewModel *viewModel) {
    QList<std::int64_t> ids;
    for (const auto &section : viewModel->items()) {
        if (const auto *model = section->bodyAs<ZlvArtSearchModel>()) {
            for (const auto &org : model->orgList)
                ids << org.orgId;
        }
    }
    return ids;
}
} // namespace

class ArtTrainingPageTest : public ArtTest {
protected:
    // The art page as the home screen shows it on the "艺培" tab, loaded. The tab loads a chain of
    // requests one after another: a loaded machine gets a generous limit.
    ZLVArtTrainingPage *artTab() {
        m_home = startHome();
        if (!m_home)
            return nullptr;
        ZLV_EXPECT_WAIT_FOR(m_home->tabColumn()->rows().size() == 10, 30000);
        QTest::mouseClick(m_home->tabColumn()->rows().value(5), Qt::LeftButton);
        auto *page = qobject_cast<ZLVArtTrainingPage *>(m_home->topBarViewModel()->pages().value(5));
        if (page) {
            ZLV_EXPECT_WAIT_FOR(page->viewModel()->items().size() == 5, 60000);
        }
        return page;
    }
    ZLVHomePage *m_home = nullptr;
};

TEST_F(ArtTrainingPageTest, TheTabLoadsItsChainForTheDefaultCityWithTheParametersInOrderAndKind) {
    ZLVArtTrainingPage *page = artTab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cityLabel()->text(), u"长沙市"_s);
    EXPECT_EQ(page->cityLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_home->topBar(), nullptr);
    EXPECT_EQ(kindsOf(page->viewModel()), kLoaded);

    EXPECT_EQ(sent(kBanner), (QList<Json>{Json{{"artAreaDistrict", "430100"}}}));
    ASSERT_EQ(sent(kCategories).size(), 1);
    EXPECT_TRUE(sent(kCategories).first().is_null());
    const Json recommend{{"artAreaDistrict", "430100"}, {"pageSize", "60"},    {"order", 1},
                         {"lat", "28.239451"},          {"lng", "113.044553"}, {"pageNum", 1}};
    ASSERT_EQ(sent(kRecommend).size(), 1);
    EXPECT_EQ(sent(kRecommend).first(), recommend);
    EXPECT_EQ(keysOf(sent(kRecommend).first()), keysOf(recommend));

    // Eight categories: five icons in the grid, three in the list.
    const auto &items = page->viewModel()->items();
    auto *grid = dynamic_cast<ZLVGlobalSectionActivityAreaViewModel *>(items[1].get());
    auto *list = dynamic_cast<ZLVGlobalSectionActivityAreaViewModel *>(items[2].get());
    ASSERT_TRUE(grid && list);
    EXPECT_EQ(grid->itemCount(), 5);
    EXPECT_EQ(grid->showTypeValue(), ShowType::grid);
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(list->showTypeValue(), ShowType::list);
    EXPECT_FALSE(gridOrgIds(page->viewModel()).isEmpty());
    EXPECT_FALSE(page->sectionPage()->showsEmptyText());
}

TEST_F(ArtTrainingPageTest, ATabChoiceReplacesOnlyTheGridAndAnOlderTabAnswerIsDropped) {
    ZLVArtTrainingPage *page = artTab();
    ASSERT_NE(page, nullptr);
    const ZLVSectionList before = page->viewModel()->items();
    auto *tabs = dynamic_cast<ZLVArtTrainingTitleWidgetViewModel *>(before[3].get());
    ASSERT_NE(tabs, nullptr);

    // "距离最近" is held back until "智能排序" has answered: its late answer must not win.
    service().setFault(kRecommend, {.stallMs = 1500});
    tabs->clickTitleItem(tabs->items()[1]);
    ZLV_WAIT_FOR(sent(kRecommend).size() == 2, 5000);
    service().clearFault(kRecommend);
    tabs->clickTitleItem(tabs->items()[2]);
    ZLV_WAIT_FOR(sent(kRecommend).size() == 3, 5000);
    EXPECT_EQ(sent(kRecommend)[1]["order"], 2);
    EXPECT_EQ(sent(kRecommend)[2]["order"], 3);
    EXPECT_TRUE(m_console->contains(u"点击了：距离最近"_s));

    ZLV_WAIT_FOR(page->viewModel()->items()[4] != before[4], 5000);
    const QList<std::int64_t> bestScored = gridOrgIds(page->viewModel());
    QTest::qWait(2000); // the stalled answer of "距离最近" arrives meanwhile
    const ZLVSectionList after = page->viewModel()->items();
    EXPECT_EQ(kindsOf(page->viewModel()), kLoaded);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[std::size_t(i)], before[std::size_t(i)]) << i;
    EXPECT_EQ(gridOrgIds(page->viewModel()), bestScored);
}

TEST_F(ArtTrainingPageTest, AFailingStepKeepsTheSectionsBeforeItAndEndsTheChain) {
    struct Case {
        QString failing;
        ZlvSampleFault fault;
        int sections;
    };
    const std::vector<Case> cases = {
        {kBanner, {.status = 503}, 0},
        {kCategories, {.garbage = true}, 1},
        {kRecommend, {.status = 500}, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failing.toStdString());
        service().clearRequests();
        service().setFault(c.failing, c.fault);
        ZLVArtTrainingViewModel viewModel(u"430100"_s);
        viewModel.excuteInit();
        ZLV_WAIT_FOR(!sent(c.failing).isEmpty(), 30000);
        QTest::qWait(300);
        EXPECT_EQ(int(viewModel.items().size()), c.sections);
        if (c.failing != kRecommend) {
            EXPECT_TRUE(sent(kRecommend).isEmpty());
        }
        service().clearFault(c.failing);
    }
}

TEST_F(ArtTrainingPageTest, FewCategoriesStillGiveTheTabsAndTheGridAndABadCategoryEndsTheChain) {
    const Json category = service().data(u"art-categories"_s)[0];
    for (const int count : {0, 3, 5}) {
        SCOPED_TRACE(count);
        service().addFirstBaseRoute(kCategories, [category, count](const ZlvSampleRequest &) {
            return Json(std::vector<Json>(std::size_t(count), category));
        });
        ZLVArtTrainingViewModel viewModel(u"430100"_s);
        viewModel.excuteInit();
        ZLV_WAIT_FOR(viewModel.items().size() == 5, 30000);
        EXPECT_EQ(viewModel.items()[1]->itemCount(), count);
        EXPECT_EQ(viewModel.items()[2]->itemCount(), 0);
    }
    // A category whose "updateBy" is missing: no category sections and nothing after them.
    Json bad = category;
    bad.erase("updateBy");
    service().addFirstBaseRoute(kCategories, [category, bad](const ZlvSampleRequest &) {
        return Json::array({category, bad});
    });
    service().clearRequests();
    ZLVArtTrainingViewModel viewModel(u"430100"_s);
    viewModel.excuteInit();
    ZLV_WAIT_FOR(!sent(kCategories).isEmpty(), 30000);
    QTest::qWait(300);
    EXPECT_EQ(viewModel.items().size(), 1u);
    EXPECT_TRUE(sent(kRecommend).isEmpty());
}

TEST_F(ArtTrainingPageTest, ALocationChangeReloadsFromScratchAndDropsTheEarlierChain) {
    ZLVArtTrainingPage *page = artTab();
    ASSERT_NE(page, nullptr);
    const ZLVSectionList first = page->viewModel()->items();
    service().clearRequests();
    // Two notifications in a row: the first reload's answers must not add sections too.
    ZLVLocationManager::shareInstance().excuteUpdateData(
        Json{{"cityName", "株洲市"}, {"cityCode", "430200"}, {"lat", "27.8"}, {"lng", "113.1"}});
    ZLVLocationManager::shareInstance().excuteUpdateData(ZLVHomePage::defaultCity());
    ZLV_WAIT_FOR(sent(kRecommend).size() == 1, 30000);
    ZLV_WAIT_FOR(page->viewModel()->items().size() == 5, 30000);
    QTest::qWait(500);
    EXPECT_EQ(kindsOf(page->viewModel()), kLoaded);
    EXPECT_NE(page->viewModel()->items()[0], first[0]);
    const QList<Json> banners = sent(kBanner);
    ASSERT_EQ(banners.size(), 2);
    EXPECT_EQ(banners[0], (Json{{"artAreaDistrict", "430200"}}));
    EXPECT_EQ(banners[1], (Json{{"artAreaDistrict", "430100"}}));
    EXPECT_EQ(sent(kRecommend)[0]["order"], 1);
    EXPECT_EQ(page->cityLabel()->text(), u"长沙市"_s);
}

TEST_F(ArtTrainingPageTest, TheCityAsksNativeCodeAndTheSearchBoxOpensTheSearchPageInThePane) {
    ZLVArtTrainingPage *page = artTab();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->cityArea(), Qt::LeftButton);
    ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    QTest::mouseClick(page->cityArea(), Qt::LeftButton);
    EXPECT_EQ(nativeJumps,
              (QStringList{u"kOrvex_Desktop_login_tip_key"_s, u"kOrvex_Desktop_notfound_key"_s}));
    EXPECT_TRUE(m_console->contains(u"/home/selectLocationPage"_s));

    // The search page opens in the pane without arguments; its back arrow returns to the tab with
    // the home top bar still hidden.
    QTest::mouseClick(page->searchBox(), Qt::LeftButton);
    ZlvNavigator *pane = m_home->paneNavigator();
    EXPECT_EQ(pane->currentRoute()->name(), u"kZLVArtTrainingSearchPage"_s);
    EXPECT_TRUE(pane->currentRoute()->arguments().json.is_null());
    QWidget *search = pane->currentRoute()->page();
    ASSERT_NE(search, nullptr);
    auto *back = search->findChild<QToolButton *>(u"artBackButton"_s);
    ASSERT_NE(back, nullptr);
    ZLV_WAIT_FOR(back->isVisible(), 5000);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(pane->depth(), 1);
    EXPECT_EQ(m_home->topBar(), nullptr);
    EXPECT_FALSE(m_home->topBarViewModel()->topBarVisible());
}

// Recommended organisations by the thousand, a grid taller than the toolkit lets an aligned layout
// item be: the tab's grid makes only the cards near its view.
TEST_F(ArtTrainingPageTest, AHugeOrganisationGridMakesOnlyTheCardsNearTheView) {
    using namespace zlv::test;
    serveAnswer(service(), u"POST"_s, kRecommend, hugeAnswer("artOrganisations", [this] {
                    return artOrganisations(service(), kLongGridCount);
                }));
    ZLVArtTrainingPage *page = artTab();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(gridOrgIds(page->viewModel()).size() == kLongGridCount, 120000);
    expectOnlyCardsNearTheView(page->sectionPage(), m_home->paneNavigator(), kLongGridCount);
}

// A banner answer of thousands of entries: the banner makes only the pages in view (and their
// pictures) and one painted row of dots, and while the rest of the page's chain is still to come
// the carousel reaches the last banner both by a drag and by a jump, and a tap on the page is
// answered.
TEST_F(ArtTrainingPageTest, AHugeBannerListMakesOnlyThePagesInViewAndReachesItsLast) {
    using namespace zlv::test;
    serveAnswer(service(), u"POST"_s, kBanner,
                hugeAnswer("artBanners", [this] { return artBanners(service(), kPageCount); }));
    service().setFault(kCategories, {.hold = true});
    m_home = startHome();
    ASSERT_NE(m_home, nullptr);
    ZLV_WAIT_FOR(m_home->tabColumn()->rows().size() == 10, 30000);
    QTest::mouseClick(m_home->tabColumn()->rows().value(5), Qt::LeftButton);
    auto *page = qobject_cast<ZLVArtTrainingPage *>(m_home->topBarViewModel()->pages().value(5));
    ASSERT_NE(page, nullptr);
    ZLVGlobalSectionTemplateBanner *banner = nullptr;
    ZLV_WAIT_FOR((banner = page->findChild<ZLVGlobalSectionTemplateBanner *>()) && banner->isVisible(),
                 60000);
    ZlvCarousel *pages = banner->pageView();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 8 * kPageCount);
    EXPECT_EQ(pages->currentPage(), 4 * kPageCount);

    zlv::test::expectOnlyBannerPagesInView(banner, pages, u"bannerPicture"_s, kPageCount);
    ZLV_WAIT_FOR(service().heldCount(kCategories) == 1, 10000);

    // A drag to the right brings in the last banner, left of the first one.
    const QString lastTitle = QString::fromStdString(numbered("暑期艺术营火热报名", kPageCount - 1));
    const auto shows = [&](int shown) {
        QWidget *holder = pages->pageWidget(shown);
        auto *title = holder ? holder->findChild<QLabel *>(u"bannerTitle"_s) : nullptr;
        return holder && holder->property("bannerItemIndex").toInt() == kPageCount - 1 && title &&
               title->text() == lastTitle && !holder->visibleRegion().isEmpty();
    };
    zlv::test::drag(pages, QPoint(qRound(0.6 * pages->pageWidth()), 0));
    ZLV_WAIT_FOR(!pages->isMoving() && pages->currentPage() == 4 * kPageCount - 1, 5000);
    EXPECT_TRUE(shows(4 * kPageCount - 1));
    EXPECT_EQ(banner->currentPageIndex(), kPageCount - 1);
    EXPECT_EQ(banner->pageDots()->current(), kPageCount - 1);
    EXPECT_TRUE(banner->pageDots()->rect().contains(banner->pageDots()->dotRect(kPageCount - 1)));
    // The row stays a short one under the middle of the page, not across the whole banner.
    EXPECT_LT(banner->pageDots()->width(), banner->width() / 2);

    // And the carousel's last page, eight rounds on, shows it too.
    pages->jumpToPage(pages->pageCount() - 1);
    EXPECT_TRUE(shows(pages->pageCount() - 1));
    zlv::test::expectOnlyBannerPagesInView(banner, pages, u"bannerPicture"_s, kPageCount);

    // The categories are still to come: a tap on the city is answered meanwhile.
    EXPECT_EQ(service().heldCount(kCategories), 1);
    QTest::mouseClick(page->cityArea(), Qt::LeftButton);
    EXPECT_EQ(nativeJumps, QStringList{u"kOrvex_Desktop_login_tip_key"_s});
    service().releaseHeld(kCategories);
    ZLV_WAIT_FOR(page->viewModel()->items().size() == 5, 60000);
}
