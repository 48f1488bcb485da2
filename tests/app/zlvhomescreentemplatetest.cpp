// The home tab page: the page request, the "more" links and the member panel copy, the section
// assembly, the advertisement pairing, layouts that keep their views, and a tab end to end from the
// sample service down to a card click.
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvimagecache.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/app/hometestfixture.h"
#include "zlvconfig.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <set>

using namespace Qt::StringLiterals;

namespace {
ZlvJson cardJson(const std::string &title) {
    return ZlvJson{{"itemTitle", title},
                   {"imgUrl", "https://127.0.0.1/img/x.jpg"},
                   {"skipType", "4f235f1c60249c3aeee54f35191be858"},
                   {"detailId", "1682473291000011"}};
}

ZlvJson block(const std::string &index, ZlvJson items, ZlvJson typeId = 3) {
    return ZlvJson{{"blockName", index},
                   {"blockIndex", index},
                   {"typeId", std::move(typeId)},
                   {"blockItems", std::move(items)}};
}

ZlvJson pageJson(const std::string &index, ZlvJson children) {
    return ZlvJson{{"blockName", "page"}, {"blockIndex", index}, {"children", std::move(children)}};
}

HomeDataModel pageOf(const ZlvJson &json) {
    const auto page = HomeDataModel::fromJson(json);
    EXPECT_TRUE(page);
    return page.value_or(HomeDataModel());
}

QStringList kindsOf(const QList<QWidget *> &entries) {
    QStringList kinds;
    for (QWidget *entry : entries) {
        if (auto *section = qobject_cast<ZLVSectionView *>(entry))
            kinds << section->kindTag();
        else if (entry->objectName() == u"homeAdvertisementRow"_s)
            kinds << u"row"_s;
        else
            kinds << u"empty"_s;
    }
    return kinds;
}
} // namespace

TEST(HomeTabPageTest, AdvertisementsAreGroupedInTwos) {
    const QString ad = u"ZLVGlobalSectionAd"_s;
    const QString p = u"ZLVGlobalSectionTemplateProgramme"_s;
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(ZLVHomeScreenTemplate::advertisementGroups({p, p, p, ad, p, ad, p, p, ad, ad}),
              (Groups{{3, 5}, {8, 9}}));
    EXPECT_EQ(ZLVHomeScreenTemplate::advertisementGroups({p, ad, ad, ad}), (Groups{{1, 2}, {3}}));
    EXPECT_EQ(ZLVHomeScreenTemplate::advertisementGroups({p, ad}), (Groups{{1}}));
    EXPECT_TRUE(ZLVHomeScreenTemplate::advertisementGroups({p, p}).empty());
    EXPECT_EQ(ZLVHomeScreenTemplate::advertisementBoxWidth(1280), 580);
}

TEST(HomeTabPageTest, ChannelPagesGetMoreLinksExceptTheGuessBlock) {
    // Every block comes with server values of its own, so "kept" and "replaced" look different.
    ZlvJson children = ZlvJson::array({block("A", ZlvJson::array()), block("B", ZlvJson::array())});
    for (ZlvJson &child : children) {
        child["moreLabel"] = "更多";
        child["jumpUrl"] = "zlv://server/" + child["blockIndex"].get<std::string>();
    }
    HomeDataModel cartoon = pageOf(pageJson("NEW_APP_CARTOON_PAGE", children));
    cartoon.children[1].blockName = u"猜你会追"_s;
    HomeViewModel::addMoreOperatiomn(cartoon);
    EXPECT_EQ(cartoon.children[0].moreLabel, u"查看更多"_s);
    EXPECT_EQ(cartoon.children[0].jumpUrl, u"zlv://orvex.zelvotv.app/filterpage?label=cartoon"_s);
    EXPECT_EQ(cartoon.children[1].moreLabel, u"更多"_s);
    EXPECT_EQ(cartoon.children[1].jumpUrl, u"zlv://server/B"_s);

    for (const auto &[index, label] : std::vector<std::pair<std::string, QString>>{
             {"APP_HOT_PROGRAM3", u"all"_s}, {"NEW_APP_MY_PAGE", u"knowledgeAestheticEducation"_s}}) {
        HomeDataModel page = pageOf(pageJson(index, children));
        HomeViewModel::addMoreOperatiomn(page);
        for (const Child &child : page.children) {
            EXPECT_EQ(child.moreLabel, u"查看更多"_s);
            EXPECT_TRUE(child.jumpUrl.endsWith(u"/filterpage?label="_s + label))
                << child.jumpUrl.toStdString();
        }
    }
    HomeDataModel other = pageOf(pageJson("NEW_APP_OTHER_PAGE", children));
    HomeViewModel::addMoreOperatiomn(other);
    EXPECT_EQ(other.children[0].moreLabel, u"更多"_s);
    EXPECT_EQ(other.children[0].jumpUrl, u"zlv://server/A"_s);
    EXPECT_EQ(other.children[1].jumpUrl, u"zlv://server/B"_s);
}

TEST(HomeTabPageTest, TheMemberPageMovesThePanelToTheRecommendationBlock) {
    const ZlvJson panel{{"isVip", 1}, {"isVipMessage", "m"}, {"notice", "n"}, {"noticeJumpUrl", "u"}};
    ZlvJson info = block("APP_MES_USERINFO", ZlvJson::array(), 8);
    info["mesPageUserInfo"] = panel;
    ZlvJson recommend = block("APP_MES_RECOMMEND", ZlvJson::array({cardJson("a")}), 8);
    ZlvJson otherPanel = panel;
    otherPanel["notice"] = "own";
    recommend["mesPageUserInfo"] = otherPanel;

    HomeDataModel member = pageOf(pageJson("APP_MES_PAGE", ZlvJson::array({recommend, info})));
    HomeViewModel::vipDatasAdjustment(member);
    ASSERT_TRUE(member.children[0].mesPageUserInfo);
    EXPECT_EQ(member.children[0].mesPageUserInfo->notice, u"n"_s);

    // Without a panel on the user block the recommendation block loses its own.
    info.erase("mesPageUserInfo");
    HomeDataModel bare = pageOf(pageJson("APP_MES_PAGE", ZlvJson::array({info, recommend})));
    HomeViewModel::vipDatasAdjustment(bare);
    EXPECT_FALSE(bare.children[1].mesPageUserInfo);

    HomeDataModel notMember =
        pageOf(pageJson("NEW_APP_CARTOON_PAGE", ZlvJson::array({ZlvJson(info), recommend})));
    HomeViewModel::vipDatasAdjustment(notMember);
    EXPECT_TRUE(notMember.children[1].mesPageUserInfo);
}

TEST_F(HomeTest, WithoutATokenThePageRequestLeavesOnlyAfterTheStoredTokenIsRead) {
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    ZLV_WAIT_FOR(m_overlay.shows == m_overlay.hides, 5000);
    const int before = m_overlay.shows;
    {
        // The pipeline shows its indicator as a request leaves.
        HomeViewModel viewModel(u"APP_HOT_PROGRAM"_s);
        EXPECT_EQ(m_overlay.shows, before);
        ZLV_WAIT_FOR(m_overlay.shows == before + 1, 5000);
        QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
        ASSERT_TRUE(changed.wait(10000));
    }
    session.setToken(ZlvSampleService::validToken());
    HomeViewModel viewModel(u"APP_HOT_PROGRAM"_s);
    EXPECT_EQ(m_overlay.shows, before + 2);
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(10000));
    const auto requests = service().requests(u"/mkt/block/getByIndex"_s);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.back().json.dump(),
              R"({"version":"0","blockIndex":"APP_HOT_PROGRAM","parentId":"0"})");
}

TEST_F(HomeTest, ABlockIsShownWhenItHasAViewAndCardsOrAMemberPanel) {
    const ZlvJson panel{{"isVip", 1}, {"isVipMessage", "m"}, {"notice", "n"}, {"noticeJumpUrl", "u"}};
    ZlvJson info = block("APP_MES_USERINFO", ZlvJson::array({cardJson("x")}), 8);
    info["mesPageUserInfo"] = panel;
    const ZlvJson children = ZlvJson::array({
        block("NEW_APP_HOME_BANNER", ZlvJson::array({cardJson("b1"), cardJson("b2")}), 1),
        block("NEW_APP_HOME_CARTOON", ZlvJson::array()),                    // no cards
        info,                                                               // no view, even with cards
        block("APP_MES_RECOMMEND", ZlvJson::array(), 8),                    // takes the panel
        block("NEW_APP_HOME_ZLV_ZP", ZlvJson::array({cardJson("p")}), "3"), // typeId not an integer
        block("NEW_APP_HEADLINE", ZlvJson::array({cardJson("h")})),         // contains "AD": nothing
        block("NEW_APP_NEWS_LIST", ZlvJson::array({cardJson("n")})),        // unlisted: a programme grid
    });
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s,
                                [&](const ZlvSampleRequest &) { return pageJson("APP_MES_PAGE", children); });
    ZLVHomeScreenTemplate page(homeTab(u"会员"_s, u"APP_MES_PAGE"_s));
    ZLV_WAIT_FOR(page.isComplete(), 10000);
    EXPECT_EQ(kindsOf(page.sections()),
              (QStringList{u"ZLVGlobalSectionTemplateBanner"_s, u"ZLVSectionRecommend2"_s,
                           u"ZLVGlobalSectionTemplateProgramme"_s, u"ZLVSectionSpacer"_s}));
    EXPECT_EQ(page.sections().last()->height(), 100);
    EXPECT_TRUE(m_console->contains(u"NEW_APP_HOME_ZLV_ZP"_s));

    const auto requests = service().requests(u"/mkt/block/getByIndex"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front().json.dump(), R"({"version":"0","blockIndex":"APP_MES_PAGE","parentId":"0"})");
}

TEST_F(HomeTest, APageWithoutContentShowsTheEndSpaceAloneAndABadBodyKeepsLoading) {
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s, [](const ZlvSampleRequest &request) {
        if (request.json.value("blockIndex", "") == "BAD")
            return ZlvJson{{"children", "not a list"}, {"blockName", 5}};
        return pageJson("EMPTY", ZlvJson::array({block("NEW_APP_HOME_CARTOON", ZlvJson::array())}));
    });
    ZLVHomeScreenTemplate empty(homeTab(u"空"_s, u"EMPTY"_s));
    ZLVHomeScreenTemplate bad(homeTab(u"坏"_s, u"BAD"_s));
    ZLV_WAIT_FOR(empty.isComplete(), 10000);
    EXPECT_EQ(kindsOf(empty.sections()), QStringList{u"ZLVSectionSpacer"_s});
    // Both answers have been handled once the pipeline hid its indicator for each.
    ZLV_WAIT_FOR(m_overlay.hides >= 2, 10000);
    EXPECT_FALSE(bad.viewModel()->body());
    EXPECT_TRUE(bad.sections().isEmpty());
}

TEST_F(HomeTest, AdvertisementsPairAtTheFirstPlacesAndALoneOneIsNeverShown) {
    // The sample 国学 tab: banner, ad, programme, ad, ad.
    ZLVHomeScreenTemplate page(homeTab(u"国学"_s, u"NEW_APP_GUOXUE_PAGE"_s));
    ZLV_WAIT_FOR(page.isComplete(), 10000);
    EXPECT_EQ(kindsOf(page.sections()), (QStringList{u"ZLVGlobalSectionTemplateBanner"_s, u"row"_s,
                                                     u"ZLVGlobalSectionTemplateProgramme"_s, u"empty"_s,
                                                     u"empty"_s, u"ZLVSectionSpacer"_s}));
    EXPECT_TRUE(m_console->contains(u"合并组的内容为, resultIndexGroup : [[1, 3], [4]]"_s));
    QWidget *row = page.sections()[1];
    const auto ads = row->findChildren<ZLVSectionView *>();
    ASSERT_EQ(ads.size(), 2);
    EXPECT_EQ(ads[0]->parentWidget()->width(), 580);

    // The sample 知识 tab has one advertisement: its place is an empty box.
    ZLVHomeScreenTemplate knowledge(homeTab(u"知识"_s, u"NEW_APP_KNOWLEAGE_PAGE"_s));
    ZLV_WAIT_FOR(knowledge.isComplete(), 10000);
    EXPECT_FALSE(kindsOf(knowledge.sections()).contains(u"row"_s));
    EXPECT_EQ(kindsOf(knowledge.sections()).count(u"empty"_s), 1);

    // A resize lays the same views out again.
    const std::vector<ZLVSectionView *> before = page.sectionViews();
    ZlvWindow::instance().setSizeForTesting(QSize(1600, 900));
    ZLV_WAIT_FOR(ads[0]->parentWidget()->width() == 740, 2000);
    EXPECT_EQ(page.sectionViews(), before);
    EXPECT_EQ(page.sections()[1], row);

    // Away from the desktop there is no tab column to leave out.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    EXPECT_EQ(ZLVHomeScreenTemplate::advertisementBoxWidth(1280), 640);
}

TEST_F(HomeTest, EachSectionRebuildsOncePerBuildAndOncePerResize) {
    // The sample 国学 tab: banner, ad, programme, ad, ad.
    ZLVHomeScreenTemplate page(homeTab(u"国学"_s, u"NEW_APP_GUOXUE_PAGE"_s));
    ZLV_WAIT_FOR(page.isComplete(), 10000);
    // An advertisement prints the window's shorter side at each of its rebuilds.
    const auto adRebuilds = [this] { return m_console->lines().filter(u"minW："_s).size(); };
    // The pair is rebuilt by its constructors alone; the lone one is never made.
    EXPECT_EQ(adRebuilds(), 2);
    ZLVSectionProgrammeGridBase *grid = nullptr;
    for (ZLVSectionView *view : page.sectionViews()) {
        if (auto *programme = qobject_cast<ZLVSectionProgrammeGridBase *>(view))
            grid = programme;
    }
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->viewModel()->columnCount(), 4);
    EXPECT_DOUBLE_EQ(grid->cardWidth(), 320.0);

    // The grid and the shown pair follow each resize through their own hooks.
    const struct {
        QSize window;
        int columns;
        qreal cardWidth;
        qsizetype adRebuilds;
    } rows[] = {
        {{1600, 900}, 4, 400.0, 4},
        {{800, 1280}, 3, 800.0 / 3, 6},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.window.width());
        ZlvWindow::instance().setSizeForTesting(row.window);
        EXPECT_EQ(grid->viewModel()->columnCount(), row.columns);
        EXPECT_DOUBLE_EQ(grid->cardWidth(), row.cardWidth);
        EXPECT_EQ(adRebuilds(), row.adRebuilds);
    }

    // A notification rebuilds each shown view once.
    Q_EMIT page.viewModel()->changed();
    EXPECT_EQ(adRebuilds(), 8);
}

TEST_F(HomeTest, AHomeTabEndToEndShowsItsSectionsInBlockOrderAndACardOpensTheVideo) {
    ZLVHomePage *home = startHome();
    ASSERT_NE(home, nullptr);
    ZLV_WAIT_FOR(qobject_cast<ZLVHomeScreenTemplate *>(m_window->findChild<ZLVHomeScreenTemplate *>()),
                 10000);
    auto *page = m_window->findChild<ZLVHomeScreenTemplate *>();
    ZLV_WAIT_FOR(page->isComplete(), 10000);
    // The sample 推荐 tab: top video, programme, two ads, three programmes, the mall grid.
    EXPECT_EQ(kindsOf(page->sections()),
              (QStringList{u"ZLVGlobalTopVideoWidget"_s, u"ZLVGlobalSectionTemplateProgramme"_s, u"row"_s,
                           u"empty"_s, u"ZLVGlobalSectionTemplateProgramme"_s,
                           u"ZLVGlobalSectionTemplateProgramme"_s, u"ZLVGlobalSectionTemplateProgramme"_s,
                           u"ZLVSectionMallGridView"_s, u"ZLVSectionSpacer"_s}));
    // "all" more links everywhere but the guess block.
    const auto &blocks = page->viewModel()->body()->children;
    EXPECT_EQ(blocks[1].moreLabel, u"查看更多"_s);
    EXPECT_EQ(blocks[4].jumpUrl, u"zlv://"_s + QString::fromUtf8(zlvconfig::kRouteHost) +
                                     u"/filterpage?label=knowledgeNurseryrhymes"_s);

    posts.clear();
    bodies.clear();
    auto *cardJson = page->sections()[1]->findChild<ZLVSectionProgrammeCard *>();
    ASSERT_NE(cardJson, nullptr);
    auto *tap = cardJson->findChild<ZlvSectionTapArea *>();
    ASSERT_NE(tap, nullptr);
    QTest::mouseClick(tap, Qt::LeftButton);
    ASSERT_GE(posts.size(), 2);
    EXPECT_EQ(posts[0], u"kOrvex_Desktop_route_key"_s);
    EXPECT_EQ(posts[1], u"kVideoStop"_s);
    EXPECT_EQ(m_root->currentRoute()->name(), u"tv/tvPlayer"_s);

    // A notification lays the page out again without new views or a second address request.
    const std::vector<ZLVSectionView *> before = page->sectionViews();
    const auto addressRequests = service().requests(u"/aly/getPlayAddressList"_s).size();
    Q_EMIT page->viewModel()->changed();
    EXPECT_EQ(page->sectionViews(), before);
    EXPECT_EQ(service().requests(u"/aly/getPlayAddressList"_s).size(), addressRequests);
}

TEST_F(HomeTest, ALongTabIsBuiltFromTheTopAndOnlyGrowsAtItsEnd) {
    // Sixty blocks, each with a picture of its own; advertisements at 1 and 58, so the pair's row
    // stands at 1 although its second advertisement is near the end.
    const auto picture = [](int index) {
        ZlvJson item = cardJson("c" + std::to_string(index));
        item["imgUrl"] = "https://127.0.0.1/img/b" + std::to_string(index) + ".jpg";
        return item;
    };
    ZlvJson children = ZlvJson::array();
    for (int i = 0; i < 60; ++i) {
        const bool ad = i == 1 || i == 58;
        children.push_back(block(ad ? "NEW_APP_HOME_AD1" : "NEW_APP_HOME_CARTOON",
                                 ZlvJson::array({picture(i), picture(i), picture(i), picture(i)})));
    }
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s,
                                [&](const ZlvSampleRequest &) { return pageJson("LONG_PAGE", children); });
    QStringList requested;
    const QObject listener; // goes before `requested`; the cache lives on
    QObject::connect(&ZlvImageCache::instance(), &ZlvImageCache::requestStarted, &listener,
                     [&requested](const QUrl &url) { requested << url.fileName(); });

    ZLVHomeScreenTemplate page(homeTab(u"长"_s, u"LONG_PAGE"_s));
    page.resize(1160, 800);
    page.show();
    QSignalSpy completed(&page, &ZLVHomeScreenTemplate::completed);
    // Every growth keeps what was there, in place, and the end space last.
    QList<QWidget *> seen;
    QStringList faults;
    QObject::connect(&page, &ZLVHomeScreenTemplate::sectionsAdded, &page, [&] {
        const QList<QWidget *> now = page.sections();
        const qsizetype kept = qMax<qsizetype>(0, seen.size() - 1);
        if (now.size() <= seen.size() || now.first(kept) != seen.first(kept))
            faults << u"grew from %1 to %2 entries, not at its end"_s.arg(seen.size()).arg(now.size());
        if (!qobject_cast<ZLVSectionSpacer *>(now.last()))
            faults << u"the end space is not last"_s;
        seen = now;
    });

    ZLV_WAIT_FOR(!page.sections().isEmpty(), 10000);
    // The first screen and about one more are there at once, and no more than that.
    ASSERT_FALSE(page.isComplete());
    EXPECT_LT(page.sections().size(), 30);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_GE(page.sections().last()->mapTo(page.scrollController()->widget(), QPoint()).y(), 2 * 800);
    // Pictures only for what is built: the pair's two, the first programme, not the last one.
    EXPECT_TRUE(requested.contains(u"b0.jpg"_s));
    EXPECT_TRUE(requested.contains(u"b58.jpg"_s));
    EXPECT_FALSE(requested.contains(u"b59.jpg"_s));

    ZLV_WAIT_FOR(page.isComplete(), 10000);
    EXPECT_EQ(completed.size(), 1);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
    QStringList expected;
    for (int i = 0; i < 60; ++i)
        expected << (i == 1 ? u"row"_s : i == 58 ? u"empty"_s : u"ZLVGlobalSectionTemplateProgramme"_s);
    expected << u"ZLVSectionSpacer"_s;
    EXPECT_EQ(kindsOf(page.sections()), expected);
    // The grids make their cards, and ask for their pictures, only near the view: the last
    // programme's come once the list is scrolled to its end.
    EXPECT_FALSE(requested.contains(u"b59.jpg"_s));
    QScrollBar *bar = page.scrollController()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ZLV_WAIT_FOR(requested.contains(u"b59.jpg"_s), 5000);
    // Each view made once: 58 programmes and the two advertisements of the pair, in block order.
    const std::vector<ZLVSectionView *> views = page.sectionViews();
    EXPECT_EQ(views.size(), 60u);
    EXPECT_EQ(std::set<ZLVSectionView *>(views.begin(), views.end()).size(), views.size());
    EXPECT_EQ(views[1]->kindTag(), ZLVGlobalSectionAd::kKindTag);
    EXPECT_EQ(views[58]->kindTag(), ZLVGlobalSectionAd::kKindTag);
    EXPECT_EQ(views[58]->parentWidget()->parentWidget(), page.sections()[1]);
}

TEST_F(HomeTest, WhatIsOnScreenIsNeitherMovedNorResizedWhileTheListGrows) {
    // Forty grids of four cards: the first screen holds a few of them, the slices add the rest.
    ZlvJson children = ZlvJson::array();
    for (int i = 0; i < 40; ++i)
        children.push_back(block("NEW_APP_HOME_CARTOON", ZlvJson::array({cardJson("a"), cardJson("b"),
                                                                         cardJson("c"), cardJson("d")})));
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s,
                                [&](const ZlvSampleRequest &) { return pageJson("GROWING_PAGE", children); });
    ZLVHomeScreenTemplate page(homeTab(u"长"_s, u"GROWING_PAGE"_s));
    page.resize(1160, 800);
    page.show();
    ZLV_WAIT_FOR(!page.sections().isEmpty(), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_FALSE(page.isComplete());

    // Every widget of the first screen: a growth that lays them out in less room squeezes them (and
    // paints the screen again), one that shows a block where new widgets start covers them.
    struct Watch final : QObject {
        int changes = 0;
        bool eventFilter(QObject *, QEvent *event) override {
            changes += event->type() == QEvent::Resize || event->type() == QEvent::Move;
            return false;
        }
    } watch;
    const QList<QWidget *> firstScreen = page.sections().first(page.sections().size() - 1);
    std::vector<QRect> before;
    for (QWidget *section : firstScreen) {
        section->installEventFilter(&watch);
        before.push_back(section->geometry());
    }
    QWidget *firstBlock = firstScreen.first()->parentWidget();
    firstBlock->installEventFilter(&watch);
    const QRect blockBefore = firstBlock->geometry();

    ZLV_WAIT_FOR(page.isComplete(), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(watch.changes, 0);
    EXPECT_EQ(firstBlock->geometry(), blockBefore);
    for (qsizetype i = 0; i < firstScreen.size(); ++i)
        EXPECT_EQ(firstScreen[i]->geometry(), before[std::size_t(i)]) << i;
    // The blocks made later lie below it, one after the other.
    int bottom = blockBefore.bottom();
    for (QWidget *section : page.sections()) {
        QWidget *block = section->parentWidget();
        if (block == firstBlock || block->objectName() != u"homeSectionBlock"_s)
            continue;
        EXPECT_GT(block->y(), blockBefore.bottom());
        bottom = qMax(bottom, block->geometry().bottom());
    }
    EXPECT_LE(bottom, page.scrollController()->widget()->height());
}
