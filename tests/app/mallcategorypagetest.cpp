// A mall category page: sections, sub-categories and goods loaded one after the other.
#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/ui/zlvmallhomeotherpage.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "app/pages/mall/viewmodel/zlvmallhomeotherviewmodel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvpagedots.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallactivityarea.h"
#include "tests/app/malltestfixture.h"
#include "tests/support/zlvhugeanswer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The three paths stand in the order in which the view model asks for them. The answer to one sets
// off the request for the next, so the service's request log shows how far the chain has come.
const QString kSections = u"/mer/v1/getChantCatePageSectionList"_s;
const QString kSmallCategories = u"/mer/mall/getSmallCategoryList"_s;
const QString kGoods = u"/mer/mall/selectVipGoodsList"_s;

class MallCategoryTest : public MallTest {
protected:
    // Keeps the paths under "/mer/" in the order of the log, so that requests to other paths do
    // not upset a comparison. The log grows until clearRequests() empties it.
    [[nodiscard]] QStringList chain() {
        QStringList paths;
        for (const ZlvSampleRequest &request : service().requests()) {
            if (request.path.startsWith(u"/mer/"_s))
                paths << request.path;
        }
        return paths;
    }
};
} // namespace

TEST_F(MallCategoryTest, TheThreeRequestsGoOneAfterTheOtherWithNumbers) {
    // Holds the first answer back for 300 ms. The look at the log comes 100 ms after the request
    // was seen, while that answer is still out; without the stall the second request could already
    // be there.
    service().setFault(kSections, {.stallMs = 300});
    ZLVMallHomeOtherViewModel viewModel(12);
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    ZLV_WAIT_FOR(!service().requests(kSections).isEmpty(), 10000);
    QTest::qWait(100);
    EXPECT_EQ(chain(), QStringList{kSections}); // the next waits for the answer
    ZLV_WAIT_FOR(viewModel.goodsViewModel() != nullptr, 15000);

    EXPECT_EQ(chain(), (QStringList{kSections, kSmallCategories, kGoods}));
    // The bodies are compared as text, so the order of the keys and the kind of each value count
    // too: 12 goes out as a number, not as "12".
    EXPECT_EQ(service().requests(kSections).front().json.dump(), R"({"chantCate":12})");
    EXPECT_EQ(service().requests(kSmallCategories).front().json.dump(), R"({"cateId":12})");
    EXPECT_EQ(
        service().requests(kGoods).front().json.dump(),
        R"({"bigCategory":12,"searchType":"perPrice","searchModel":"desc","pageNum":1,"pageSize":100})");

    ASSERT_NE(viewModel.bannerViewModel(), nullptr);
    EXPECT_EQ(viewModel.bannerViewModel()->items().size(), 3u);
    ASSERT_NE(viewModel.categoryViewModel(), nullptr);
    EXPECT_EQ(viewModel.categoryViewModel()->items().size(), 5u);
    const auto &goods = viewModel.goodsViewModel()->mallItems();
    ASSERT_EQ(goods.size(), 8u);
    EXPECT_GE(goods.front()->perPrice, goods.back()->perPrice); // dearest first
    EXPECT_EQ(changed.size(), 3);                               // banner, icons, goods
}

TEST_F(MallCategoryTest, AFailureEndsTheChainWhereItStands) {
    {
        service().setFault(kSections, {.status = 500});
        ZLVMallHomeOtherViewModel viewModel(12);
        // The error shown to the user is the sign that the failed answer has been handled.
        ZLV_WAIT_FOR(!m_overlay.errors.isEmpty(), 10000);
        // A request that must not go out gives nothing to wait for, so a wrongly sent one gets 200
        // ms to reach the log.
        QTest::qWait(200);
        EXPECT_EQ(chain(), QStringList{kSections});
        EXPECT_EQ(viewModel.bannerViewModel(), nullptr);
        service().clearFaults();
    }
    // The first view model ended with its block. The log is emptied so that it holds just what the
    // page below asks for.
    service().clearRequests();
    // An unreadable goods entry: the banner and the icons stay, no goods.
    service().addFirstBaseRoute(kGoods, [](const ZlvSampleRequest &) {
        // The one entry has no more than an id and an empty coupon list, too little to be read as
        // goods. The view model then makes no goods at all, unlike for an empty list, which gives
        // an empty grid in the next test.
        return ZlvJson{
            {"list", ZlvJson::array({{{"mallGoodsId", "1"}, {"chantCoupons", ZlvJson::array()}}})}};
    });
    ZLVMallHomeOtherPage *page = show(new ZLVMallHomeOtherPage(13));
    ZLV_WAIT_FOR(!service().requests(kGoods).isEmpty(), 15000);
    QTest::qWait(200);
    ASSERT_NE(page->banner(), nullptr);
    ASSERT_NE(page->categoryArea(), nullptr);
    // Category 13 has four sub-categories in the sample data, where category 12 has five.
    EXPECT_EQ(page->categoryArea()->grid()->count(), 4);
    EXPECT_EQ(page->goodsGrid(), nullptr);
    EXPECT_EQ(page->viewModel()->goodsViewModel(), nullptr);
}

TEST_F(MallCategoryTest, EmptyListsGiveNoBannerAnEmptyIconAreaAndAnEmptyGrid) {
    service().addFirstBaseRoute(kSections, [](const ZlvSampleRequest &) {
        return ZlvJson{{"merMallGoodsSectionList", ZlvJson::array()}};
    });
    service().addFirstBaseRoute(kSmallCategories, [](const ZlvSampleRequest &) {
        return ZlvJson{{"chantCategoryList", ZlvJson::array()}};
    });
    service().addFirstBaseRoute(kGoods, [](const ZlvSampleRequest &) {
        return ZlvJson{{"list", ZlvJson::array()}};
    });
    ZLVMallHomeOtherPage *page = show(new ZLVMallHomeOtherPage(99));
    // The goods come last in the chain, so once their grid is there the banner and the icons are
    // decided too. An empty section list leaves the banner null, while the other two empty lists
    // still make their widgets.
    ZLV_WAIT_FOR(page->goodsGrid() != nullptr, 15000);
    EXPECT_EQ(page->banner(), nullptr);
    ASSERT_NE(page->categoryArea(), nullptr);
    EXPECT_EQ(page->categoryArea()->grid()->count(), 0);
    EXPECT_EQ(page->goodsGrid()->cardCount(), 0);
}

TEST_F(MallCategoryTest, OneSectionGivesAOnePictureBannerAboveIconsAndGoods) {
    const ZlvJson pages = service().data(u"mall-category-pages"_s);
    ZlvJson one = pages["14"];
    // Cuts the sample's sections down to the first one. The icons and goods of category 14 stay as
    // the sample has them.
    one["merMallGoodsSectionList"] = ZlvJson::array({one["merMallGoodsSectionList"][0]});
    service().addFirstBaseRoute(kSections, [one](const ZlvSampleRequest &) {
        return ZlvJson{{"merMallGoodsSectionList", one["merMallGoodsSectionList"]}};
    });
    ZLVMallHomeOtherPage *page = show(new ZLVMallHomeOtherPage(14));
    ZLV_WAIT_FOR(page->goodsGrid() != nullptr, 15000);
    ASSERT_NE(page->banner(), nullptr);
    EXPECT_EQ(page->banner()->pageCount(), 1);
    EXPECT_EQ(page->banner()->pageDots()->count(), 1);
    EXPECT_EQ(page->goodsGrid()->cardCount(), 8);
    // Top to bottom: banner, icons, goods.
    ZLV_WAIT_FOR(page->goodsGrid()->y() > page->categoryArea()->y(), 2000);
    EXPECT_LT(page->banner()->y(), page->categoryArea()->y());
}

// A category of 3,000 goods: cards only near the page's view, and the last one reached by
// scrolling and answering its tap.
TEST_F(MallCategoryTest, AHugeGoodsListMakesOnlyTheCardsNearTheView) {
    zlv::test::serveAnswer(service(), u"POST"_s, kGoods, zlv::test::hugeAnswer("mallGoods", [this] {
                               return zlv::test::mallGoods(service(), zlv::test::kPageCount);
                           }));
    ZLVMallHomeOtherPage *page = show(new ZLVMallHomeOtherPage(12));
    // The grid is null until the goods are in, hence the check before the call. cardCount() counts
    // the goods, not the widgets made for them, so it reaches the full number although few cards
    // exist.
    ZLV_WAIT_FOR(page->goodsGrid() && page->goodsGrid()->cardCount() == zlv::test::kPageCount, 240000);
    ASSERT_NE(page->categoryArea(), nullptr);
    // The goods' ids count up from 100000, so the last of 3,000 is 102999. The tap at the end of
    // the scroll is checked against that id.
    expectCardsOnlyNearTheView(page->findChild<QScrollArea *>(), page->goodsGrid(), zlv::test::kPageCount,
                               QString::number(100000 + zlv::test::kPageCount - 1));
}
