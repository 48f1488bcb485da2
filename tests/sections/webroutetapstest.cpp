// The taps that end in a route URI (mall goods and categories, the member notice, adverts and
// "more" links the program has no page for): the desktop messages signed out and signed in, and
// the native side on a phone.
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallactivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "sections/core/uisection/zlvsectionrecommend2.h"
#include "tests/sections/sectiontestfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Given below as the advert's skipType, next to a detailId that is handed over as it stands; the
// advert built without it later on opens a page.
constexpr const char *kWebSkipType = "35eb8339f34b4531b7238a23b55f0418";

// SetUp builds five views, tapAll taps them in a fixed order and expectedUris lists the results in
// that same order. The tests compare by index, so the three have to change together.
class WebRouteTest : public SectionTest {
protected:
    // One view of each kind whose tap ends in a route URI; `tap(i)` taps view i.
    void SetUp() override {
        SectionTest::SetUp();
        setWindow(1200, 800);
        auto goods = ZLVGlobalSectionTemplateProgrammeViewModel::withChild(
            u"NEW_APP_KNOWLEDGE_BZFL"_s,
            block(ZlvJson::array({{{"itemTitle", "积木"}, {"detailId", "123"}}})));
        m_mall = place(new ZLVGlobalSectionTemplateMallProgramme(goods), 1080);

        ZLVMallHomeItemList categories{std::make_shared<ZLVMallHomeItem>()};
        categories[0]->id = u"1001"_s;
        m_category = place(new ZLVGlobalSectionTemplateMallActivityArea(
                               std::make_shared<ZLVGlobalSectionMallActivityAreaViewModel>(categories)),
                           1080);

        // The item array passed below is empty, so the notice and its jump address come from this
        // record. The picture address points at the local machine, so no outside server is needed.
        const ZlvJson record = {{"isVip", 1},
                                {"isVipMessage", "VIP会员"},
                                {"notice", "https://127.0.0.1:1/img/n.png"},
                                {"noticeJumpUrl", "zlv://orvex.zelvotv.app/vip/buy"}};
        m_member =
            place(new ZLVSectionRecommend2(ZLVSectionRecommendViewModel::fromChild(
                      u"APP_MES_RECOMMEND"_s, block(ZlvJson::array(), ZlvJson{{"mesPageUserInfo", record}}))),
                  1080);

        auto advert = ZLVGlobalSectionAdViewModel::fromChild(
            u"NEW_APP_HOME_AD1"_s,
            block(ZlvJson::array({{{"detailId", "/fl/search"}, {"skipType", kWebSkipType}}})));
        m_advert = place(new ZLVGlobalSectionAd(advert), 540);

        auto programme = ZLVGlobalSectionTemplateProgrammeViewModel::withChild(
            u"NEW_APP_CHOICE_BLOCK"_s,
            block(programmeItems(1), ZlvJson{{"jumpUrl", "zlv://orvex.zelvotv.app/vip/buy"}}));
        m_programme = place(new ZLVGlobalSectionTemplateProgramme(programme), 1080);
    }

    // The views lie on top of one another, because place moves each to the page's corner. The taps
    // still land, as click looks for its target inside the widget it is given.
    void tapAll() {
        click(m_mall->cardAt(0));
        click(m_category->grid()->itemAt(0));
        click(m_member->notice());
        click(m_advert->picture());
        click(m_programme->header()->moreLink());
    }

    // The route URIs the five taps hand over, in order.
    [[nodiscard]] static std::vector<QString> expectedUris() {
        // Goods and category ids are turned into shop addresses and wrapped by webRouteUri; the
        // other three come out exactly as the data gave them.
        return {ZLVMallWebLink::webRouteUri(ZLVMallWebLink::goodsDetailAddress(u"123"_s)),
                ZLVMallWebLink::webRouteUri(ZLVMallWebLink::categoryGoodsAddress(u"1001"_s)),
                u"zlv://orvex.zelvotv.app/vip/buy"_s, u"/fl/search"_s, u"zlv://orvex.zelvotv.app/vip/buy"_s};
    }

    // The home page becomes the parent of these views in place and deletes them; the pointers here
    // own nothing.
    ZLVGlobalSectionTemplateMallProgramme *m_mall = nullptr;
    ZLVGlobalSectionTemplateMallActivityArea *m_category = nullptr;
    ZLVSectionRecommend2 *m_member = nullptr;
    ZLVGlobalSectionAd *m_advert = nullptr;
    ZLVGlobalSectionTemplateProgramme *m_programme = nullptr;
};

} // namespace

TEST_F(WebRouteTest, DesktopAsksToSignInOrShowsTheDownloadGuide) {
    tapAll();
    ASSERT_EQ(m_posts.size(), 5u);
    for (const Post &post : m_posts)
        EXPECT_EQ(post.name, u"kOrvex_Desktop_login_tip_key"_s);

    // Drops the five sign-in messages, so that the count below covers the second round alone.
    // Signing in must itself post nothing, or that count would be off.
    m_posts.clear();
    signIn();
    tapAll();
    const std::vector<QString> uris = expectedUris();
    ASSERT_EQ(m_posts.size(), uris.size());
    for (std::size_t i = 0; i < uris.size(); ++i) {
        EXPECT_EQ(m_posts[i].name, u"kOrvex_Desktop_notfound_key"_s) << i;
        EXPECT_EQ(m_posts[i].body, (ZlvJson{{"url", uris[i].toStdString()}})) << i;
    }
    EXPECT_TRUE(m_native.calls.empty());
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(WebRouteTest, PhoneHandsTheRouteUrisToTheNativeSide) {
    // The override comes after SetUp has built the views, so the platform has to be looked up at
    // tap time. No signIn is called either: on a phone these taps go out without the sign-in
    // message.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    tapAll();
    const std::vector<QString> uris = expectedUris();
    ASSERT_EQ(m_native.calls.size(), uris.size());
    for (std::size_t i = 0; i < uris.size(); ++i)
        EXPECT_EQ(m_native.calls[i].method, uris[i]) << i;
    EXPECT_TRUE(m_posts.empty());
    EXPECT_EQ(m_navigator->depth(), 1);

    // A registered advert target is pushed on a phone as well.
    auto advert = ZLVGlobalSectionAdViewModel::fromChild(
        u"NEW_APP_HOME_AD1"_s, block(ZlvJson::array({{{"detailId", "/fl/filterpage?label=cartoon"}}})));
    auto *view = place(new ZLVGlobalSectionAd(advert), 540);
    click(view->picture());
    // The target /fl/filterpage?label=cartoon is split into the page name filterpage and one
    // argument, label with the value cartoon.
    EXPECT_EQ(currentPage()->name, u"filterpage"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"label", "cartoon"}}));
    EXPECT_EQ(m_native.calls.size(), uris.size());
}

TEST(MallWebLinkTest, ServerIdsCannotAddParametersToTheShopAddress) {
    // In 1&x=2 the & becomes %26 and the = becomes %3D, so the whole text stays the value of
    // smallCategory and no parameter x appears.
    EXPECT_TRUE(
        ZLVMallWebLink::categoryGoodsAddress(u"1&x=2"_s)
            .endsWith(u"/pages/goods/searchPage/goods?smallCategory=1%26x%3D2&hideNav=1&hideShare=1"_s));
    // A raw # can be read as the start of a fragment, which would cut the id short; as %23 it
    // stays part of the value.
    EXPECT_TRUE(ZLVMallWebLink::goodsDetailAddress(u"a#b"_s).endsWith(
        u"/pages/goods/detail/detail?id=a%23b&type=normal&hideNav=1&hideShare=1"_s));
}

TEST_F(WebRouteTest, TheMallsConsoleLineHidesATokenInTheAddress) {
    signIn();
    ZLVMallWebLink::open(u"https://mall.example.org/#/pages/order?id=3&token=T0KEN"_s);
    // Just the value of token is replaced; the path and id=3 stay readable in the log.
    EXPECT_TRUE(m_console->contains(u"pathH5：https://mall.example.org/#/pages/order?id=3&token=<hidden>"_s));
    for (const QString &line : m_console->lines())
        EXPECT_FALSE(line.contains(u"T0KEN"_s)) << line.toStdString();
}
