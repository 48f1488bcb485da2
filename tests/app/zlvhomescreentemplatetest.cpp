// The home tab page: the page request, the "more" links and the member panel copy, the section
// assembly, the advertisement pairing, layouts that keep their views, and a tab end to end from the
// sample service down to a card click.
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/app/hometestfixture.h"
#include "zlvconfig.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
ZlvJson card(const std::string &title) {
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
    ZlvJson recommend = block("APP_MES_RECOMMEND", ZlvJson::array({card("a")}), 8);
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
    ZlvJson info = block("APP_MES_USERINFO", ZlvJson::array({card("x")}), 8);
    info["mesPageUserInfo"] = panel;
    const ZlvJson children = ZlvJson::array({
        block("NEW_APP_HOME_BANNER", ZlvJson::array({card("b1"), card("b2")}), 1),
        block("NEW_APP_HOME_CARTOON", ZlvJson::array()),                // no cards
        info,                                                           // no view, even with cards
        block("APP_MES_RECOMMEND", ZlvJson::array(), 8),                // takes the panel
        block("NEW_APP_HOME_ZLV_ZP", ZlvJson::array({card("p")}), "3"), // typeId not an integer
        block("NEW_APP_HEADLINE", ZlvJson::array({card("h")})),         // contains "AD": nothing
        block("NEW_APP_NEWS_LIST", ZlvJson::array({card("n")})),        // unlisted: a programme grid
    });
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s,
                                [&](const ZlvSampleRequest &) { return pageJson("APP_MES_PAGE", children); });
    ZLVHomeScreenTemplate page(homeTab(u"会员"_s, u"APP_MES_PAGE"_s));
    ZLV_WAIT_FOR(!page.sections().isEmpty(), 10000);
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
    ZLV_WAIT_FOR(!empty.sections().isEmpty(), 10000);
    EXPECT_EQ(kindsOf(empty.sections()), QStringList{u"ZLVSectionSpacer"_s});
    // Both answers have been handled once the pipeline hid its indicator for each.
    ZLV_WAIT_FOR(m_overlay.hides >= 2, 10000);
    EXPECT_FALSE(bad.viewModel()->body());
    EXPECT_TRUE(bad.sections().isEmpty());
}

TEST_F(HomeTest, AdvertisementsPairAtTheFirstPlacesAndALoneOneIsNeverShown) {
    // The sample 国学 tab: banner, ad, programme, ad, ad.
    ZLVHomeScreenTemplate page(homeTab(u"国学"_s, u"NEW_APP_GUOXUE_PAGE"_s));
    ZLV_WAIT_FOR(!page.sections().isEmpty(), 10000);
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
    ZLV_WAIT_FOR(!knowledge.sections().isEmpty(), 10000);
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
    ZLV_WAIT_FOR(!page.sections().isEmpty(), 10000);
    // An advertisement prints the window's shorter side at each of its rebuilds.
    const auto adRebuilds = [this] { return m_console->lines().filter(u"minW："_s).size(); };
    // All three are rebuilt by their constructors alone; the lone one is never shown.
    EXPECT_EQ(adRebuilds(), 3);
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
        {{1600, 900}, 4, 400.0, 5},
        {{800, 1280}, 3, 800.0 / 3, 7},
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
    EXPECT_EQ(adRebuilds(), 9);
}

TEST_F(HomeTest, AHomeTabEndToEndShowsItsSectionsInBlockOrderAndACardOpensTheVideo) {
    ZLVHomePage *home = startHome();
    ASSERT_NE(home, nullptr);
    ZLV_WAIT_FOR(qobject_cast<ZLVHomeScreenTemplate *>(m_window->findChild<ZLVHomeScreenTemplate *>()),
                 10000);
    auto *page = m_window->findChild<ZLVHomeScreenTemplate *>();
    ZLV_WAIT_FOR(!page->sections().isEmpty(), 10000);
    // The sample 推荐 tab: top video, programme, two ads, three programmes, the mall grid.
    EXPECT_EQ(kindsOf(page->sections()),
              (QStringList{u"ZLVGlobalTopVideoWidget"_s, u"ZLVGlobalSectionTemplateProgramme"_s, u"row"_s,
                           u"empty"_s, u"ZLVGlobalSectionTemplateProgramme"_s,
                           u"ZLVGlobalSectionTemplateProgramme"_s, u"ZLVGlobalSectionTemplateProgramme"_s,
                           u"ZLVSectionMallGridView"_s, u"ZLVSectionSpacer"_s}));
    // "all" more links everywhere but the guess block.
    const auto &blocks = page->viewModel()->body()->children;
    EXPECT_EQ(blocks[1].moreLabel, u"查看更多"_s);
    EXPECT_EQ(blocks[4].jumpUrl,
              u"zlv://"_s + QString::fromUtf8(zlvconfig::kRouteHost) + u"/filterpage?label=hot"_s);

    posts.clear();
    bodies.clear();
    auto *card = page->sections()[1]->findChild<ZLVSectionProgrammeCard *>();
    ASSERT_NE(card, nullptr);
    auto *tap = card->findChild<ZlvSectionTapArea *>();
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
