/*
 * Checks which section view the factory builds for a home page block, going by the block's index
 * text. The fixture wraps a block in a plain view model, passes it to the factory and owns the
 * view that comes back. A fixed table drives the check of the listed keys, and a second list
 * covers keys that fall through to pattern rules. Further tests look at the view models behind the
 * views, at blocks the factory refuses, and at the sample page data fetched through the request
 * layer.
 */
#include "tests/sections/sectiontestfixture.h"

#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/sectioncenter/zlvglobalsectiontemplatefactory.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/support/zlvtestwait.h"

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// One expected result shared by several keys. A null view stands for keys that are known yet build
// no section, so they are checked as strictly as the others.
struct Row {
    const char *view; // nullptr: nothing is shown
    std::vector<const char *> keys;
};

// The block indexes as the home page data names them, by the view each one gets.
const std::vector<Row> &rows() {
    // A key added to the factory needs a place here and a higher total in
    // EveryListedKeyGetsItsView, and it may stand in one row only.
    static const std::vector<Row> table{
        {"ZLVGlobalSectionTemplateBanner",
         {"NEW_APP_HOME_BANNER", "NEW_APP_ZONGYI_BANNER", "NEW_APP_KNOWLEDGE_BANNER", "NEW_APP_GS_BANNER",
          "NEW_APP_MY_BANNER", "NEW_APP_GX_BANNER", "NEW_APP_BAIKE_BANNER", "NEW_APP_YUER_BANNER",
          "NEW_APP_ERGE_BANNER", "NEW_APP_CARTOON_BANNER", "NEW_APP_HUDONG_BANNER", "NEW_APP_ACT_BANNER",
          "APP_MES_BANNER"}},
        {"ZLVGlobalSectionTemplateActivityArea", {"NEW_APP_HOME_NAV_ICON"}},
        {"ZLVGlobalSectionTemplateProgramme",
         {"NEW_APP_HOME_ZLV_ZP",   "NEW_APP_HOME_CARTOON",  "NEW_APP_HOME_YE",
          "NEW_APP_HOME_RMHD",     "NEW_APP_HOME_BK",       "NEW_APP_CHOICE_BLOCK",
          "NEW_APP_ZHOUBO",        "NEW_APP_ZONGYI_CJHK",   "NEW_APP_ZONGYI_ZLVXC",
          "NEW_APP_ZONGYI_QZCYX",  "NEW_APP_ZONGYI_XSGB",   "NEW_APP_ZONGYI_GBDHSMS",
          "NEW_APP_ZONGYI_LDCR",   "NEW_APP_ZONGYI_GXZSJN", "NEW_APP_ZONGYI_CNYJR",
          "NEW_APP_ZONGYI_CNYJR2", "NEW_APP_ZONGYI_TQDMX",  "NEW_APP_ZONGYI_TQDMX2",
          "NEW_APP_ZONGYI_FXYLY",  "NEW_APP_ZONGYI_FXJDGW", "APP_PROGRAM_ZP3",
          "APP_PROGRAM_DDL",       "APP_PROGRAM_AY_WJHK",   "APP_PROGRAM_MTDK33",
          "NEW_APP_HD_LIST",       "NEW_APP_HUDONG_YIZHI",  "NEW_APP_HUDONG_XIUXIAN",
          "NEW_APP_HUDONG_YUNDONG"}},
        {"ZLVGlobalSectionAd",
         {"NEW_APP_HOME_AD1", "NEW_APP_HOME_AD2", "NEW_APP_HOME_AD3", "NEW_APP_HOME_PAGE_AD4",
          "NEW_APP_ZONGYI_BANNER1", "NEW_APP_ZONGYI_BANNER2", "NEW_APP_ZONGYI_BANNER5",
          "NEW_APP_KNOWLEDGE_AD1", "NEW_APP_GX_BANNER1", "NEW_APP_GX_BANNER2", "NEW_APP_CARTOON_BANNER1",
          "NEW_APP_CARTOON_BANNER2", "NEW_APP_HUDONG_JOIN_ACT", "NEW_APP_HUDONG_3RD_AD", "APP_PROGRAM_FMGGW1",
          "APP_PROGRAM_NNTGGW1", "APP_PROGRAM_GBGGW1"}},
        {"ZLVSectionReserve", {"NEW_APP_HOME_MMRT"}},
        {"ZLVGlobalSectionShowBaby", {"NEW_APP_HOME_MWX_TZ"}},
        {"ZLVSectionMallGridView", {"NEW_APP_HOME_SCRM"}},
        {"ZLVTextGridWidget", {"NEW_APP_KNOWLEDGE_NAVI"}},
        {"ZLVGlobalSectionTemplateMallProgramme", {"NEW_APP_KNOWLEDGE_BZFL"}},
        {"ZLVGlobalSectionTemplateVIPActivityProgramme", {"APP_MES_ACT"}},
        {"ZLVGlobalSectionTemplateActivityProgramme", {"NEW_APP_ACT_HOT", "NEW_APP_ACT_PAST"}},
        {"ZLVSectionRecommend2", {"APP_MES_RECOMMEND"}},
        {"ZLVSectionRecommend", {"APP_MES_NEW"}},
        {"ZLVGlobalTopVideoWidget",
         {"APP_PROGRAM_TOP", "APP_PROGRAM_TOP4", "APP_PROGRAM_TOP810", "APP_PROGRAM_FMZTJM",
          "APP_PROGRAM_AYZL_ZTJM"}},
        {nullptr,
         {"NEW_APP_HOME_PAGE_MORE", "NEW_APP_ZONGYI_NAVI", "APP_PROGRAM_YEYGGW1", "APP_HOT_ASYEY_BOTTOM",
          "APP_HOT_FKDZLV_BOTTOM", "APP_HOT_PROGRAM_BOTTOM", "APP_HOT_BTTC_BOTTOM", "APP_HOT_BTGB_BOTTOM",
          "APP_HOT_XSGB_BOTTOM", "APP_HOT_PROGRAM_KHT", "APP_MES_USERINFO", "APP_MES_PRIVILEGE",
          "APP_AYZL_WEIBU", "APP_AYZL_JCHX_CKGD", "APP_AYZL_XYCF_CKGD", "APP_AYZL_DQSX_CKGD",
          "APP_AYZL_KTHD_CKGD", "NEW_APP_MY_GGW1", "NEW_APP_EG_DBBN"}},
    };
    return table;
}

// Keeps block building and ownership in one place: the factory returns a raw pointer, which build
// wraps at once so that each test frees its view on every way out.
class FactoryTest : public SectionTest {
protected:
    // What the home tab page hands the factory: a plain view model holding the block.
    std::unique_ptr<ZLVSectionView> build(const QString &key, const ZlvJson &items = ZlvJson::array(),
                                          const ZlvJson &extra = ZlvJson::object()) {
        // The index is written after extra is copied, so a blockIndex inside extra is overwritten
        // and the key argument wins, while other fields such as typeId pass through.
        ZlvJson keyed = extra;
        keyed["blockIndex"] = key.toStdString();
        // The holder lives only until build returns, yet the tests go on reading the view's own
        // view model afterwards.
        const ZLVGlobalSectionViewModelBase holder(1, key, block(items, keyed));
        return std::unique_ptr<ZLVSectionView>(
            ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(holder, homePage()));
    }
    // No view turns into a null QString, the same value the tests expect for a null view name, so
    // one comparison serves both outcomes.
    [[nodiscard]] QString kindOf(const QString &key) {
        const auto view = build(key);
        return view ? view->kindTag() : QString();
    }
};

TEST_F(FactoryTest, EveryListedKeyGetsItsView) {
    std::set<std::string> seen;
    for (const Row &row : rows()) {
        for (const char *key : row.keys) {
            SCOPED_TRACE(key);
            // insert reports false for a key already in the set, which catches a key placed in two
            // rows even when both rows would agree.
            EXPECT_TRUE(seen.insert(key).second) << "listed twice";
            const QString expected = row.view ? QString::fromLatin1(row.view) : QString();
            EXPECT_EQ(kindOf(QString::fromLatin1(key)), expected);
            // The class name lookup must give the same answer as really building the view,
            // including the null string for keys without one.
            EXPECT_EQ(ZLVGlobalSectionTemplateFactory::viewClassFor(QString::fromLatin1(key)), expected);
        }
    }
    // 74 keys with a view plus 19 without. The total fails when a key is dropped from the table,
    // which the loop alone would not notice.
    EXPECT_EQ(seen.size(), 93u);
}

TEST_F(FactoryTest, UnlistedKeysFollowTheAdAndBannerRules) {
    // An unlisted key with AD or BANNER in capitals anywhere gives nothing, other keys become a
    // programme section. NEW_APP_HEADLINE is refused because HEADLINE contains AD, while
    // NEW_APP_Banner_ad passes because the match is case sensitive.
    const std::pair<const char *, const char *> cases[] = {
        {"NEW_APP_NEWS_LIST", "ZLVGlobalSectionTemplateProgramme"},
        {"", "ZLVGlobalSectionTemplateProgramme"},
        {"new_app_home_banner", "ZLVGlobalSectionTemplateProgramme"},
        {"NEW_APP_Banner_ad", "ZLVGlobalSectionTemplateProgramme"},
        {"NEW_APP_HEADLINE", nullptr},
        {"NEW_APP_HOME_AD9", nullptr},
        {"NEW_APP_GX_BANNER3", nullptr},
        {"BANNER", nullptr},
    };
    for (const auto &[key, view] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(kindOf(QString::fromLatin1(key)), view ? QString::fromLatin1(view) : QString());
    }
}

TEST_F(FactoryTest, ViewModelsCarryTheirKeysAndColumns) {
    const auto banner = build(u"NEW_APP_ZONGYI_BANNER"_s);
    ASSERT_TRUE(banner);
    // The banner's view model does not keep the key it was built from: the ZONGYI key comes back
    // as the HOME one. The ad below does keep its own.
    EXPECT_EQ(banner->sectionViewModel()->templateKey(), u"NEW_APP_HOME_BANNER"_s);
    const auto ad = build(u"NEW_APP_ZONGYI_BANNER1"_s);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->sectionViewModel()->templateKey(), u"NEW_APP_ZONGYI_BANNER1"_s);
    const auto top = build(u"APP_PROGRAM_TOP4"_s);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->sectionViewModel()->templateKey(), u"ZLVGlobalTopVideoWidgetViewModel"_s);

    // Listed keys differ in column count, and the unlisted NEW_APP_NEWS_LIST shows that the
    // fallback programme gets 4.
    const struct {
        const char *key;
        int landscapeColumns;
    } grids[] = {{"NEW_APP_HD_LIST", 3},
                 {"NEW_APP_HUDONG_YUNDONG", 3},
                 {"NEW_APP_CHOICE_BLOCK", 4},
                 {"NEW_APP_NEWS_LIST", 4}};
    for (const auto &grid : grids) {
        SCOPED_TRACE(grid.key);
        const auto view = build(QString::fromLatin1(grid.key), programmeItems(8));
        ASSERT_TRUE(view);
        auto programme =
            std::dynamic_pointer_cast<ZLVGlobalSectionTemplateProgrammeViewModel>(view->sectionViewModel());
        ASSERT_NE(programme, nullptr);
        EXPECT_EQ(programme->templateKey(), QString::fromLatin1(grid.key));
        EXPECT_EQ(programme->landscapeColumnCount(), grid.landscapeColumns);
        // 1280 by 720 is wider than tall, so the current column count has to equal the landscape
        // one.
        programme->initScreenSize(QSize(1280, 720));
        EXPECT_EQ(programme->columnCount(), grid.landscapeColumns);
    }
}

TEST_F(FactoryTest, BlockThatCannotBecomeASectionGivesNothing) {
    // The three keys lead to three different view classes, so the refusal of a fractional typeId
    // is not tied to one of them.
    for (const char *key : {"NEW_APP_HOME_MMRT", "NEW_APP_CHOICE_BLOCK", "APP_PROGRAM_TOP"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(build(QString::fromLatin1(key), ZlvJson::array(), {{"typeId", 1.5}}), nullptr);
    }
    // A body that is not a block.
    const ZLVGlobalSectionViewModelBase holder(1, u"NEW_APP_CHOICE_BLOCK"_s, std::any(42));
    // The any holds an int instead of a shared block, and the factory has to answer with null
    // rather than throw. The key itself would otherwise give a programme section.
    EXPECT_EQ(ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(holder), nullptr);
}

} // namespace

namespace {

TEST_F(FactoryTest, SampleHomeDataHoldsEveryHomeKindOfTheseSections) {
    // Needed before the views are built, since the page data includes a top video section.
    silentVlc();
    std::optional<ZLVResponse> got;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mkt/block/getByIndex"_s, ZlvJson{{"blockIndex", "NEW_APP_CARTOON_PAGE"}}, nullptr,
        [&](std::optional<ZLVResponse> response) { got = std::move(response); });
    // The callback fills got by reference at a later time, so got may only be read after this
    // wait.
    ZLV_WAIT_FOR(got.has_value(), 15000);
    const auto page = HomeDataModel::fromJson(got->data["body"]);
    ASSERT_TRUE(page);
    std::set<QString> kinds;
    for (const Child &child : page->children) {
        const ZLVGlobalSectionViewModelBase holder(1, child.blockIndex, std::make_shared<const Child>(child));
        std::unique_ptr<ZLVSectionView> view(ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(holder));
        // Blocks without a view are normal in page data and are skipped; each view that is built
        // must hold at least one item.
        if (!view)
            continue;
        EXPECT_GT(view->sectionViewModel()->itemCount(), 0) << child.blockIndex.toStdString();
        kinds.insert(view->kindTag());
    }
    // Only these five kinds are required. Others may turn up in the set without failing the test.
    for (const char *kind : {"ZLVSectionReserve", "ZLVGlobalSectionShowBaby", "ZLVTextGridWidget",
                             "ZLVSectionMallGridView", "ZLVGlobalTopVideoWidget"})
        EXPECT_TRUE(kinds.count(QString::fromLatin1(kind))) << kind;
}

} // namespace
