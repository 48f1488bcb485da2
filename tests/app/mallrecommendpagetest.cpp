// The mall's recommendation page: six positions at once, then the goods, split by the width.
#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/ui/zlvmallhomepromotioncell.h"
#include "app/pages/mall/ui/zlvmallhomepromotionrow.h"
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/app/malltestfixture.h"
#include "tests/support/zlvbannerpages.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvpointer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The codes of the positions that more than one place below singles out. A position is asked for
// by its code, and its entries are kept in recObjectList() under a code.
const QString kBannerPosition = u"2c775d642576464a8c819a0c2fcd55b6"_s;
const QString kMember = u"d3c8ddbdf1cd4e679fc72c46b0d5818e"_s;
const QString kGroup = u"5a77916e609a477c9f4f919964b26136"_s;

class MallRecommendTest : public MallTest {
protected:
    // Every position answers `answer(code)` (the sample data when it gives null).
    void answerPositions(std::function<ZlvJson(const QString &code, const ZlvJson &sample)> answer) {
        // Read once and copied into the route, which answers later, after this function has
        // returned.
        const ZlvJson sample = service().data(u"mall-recommend-positions"_s);
        service().addPlainRoute(
            u"POST"_s, u"/mkt/getRecObjectList"_s, [answer, sample](const ZlvSampleRequest &request) {
                // A request without a code gives an empty text here, which then finds no sample.
                const QString code = QString::fromStdString(request.json.value("recPosition", ""));
                const std::string key = code.toStdString();
                // The test's function gets the code and its sample entries, or an empty list for a
                // code the sample does not have, so it can pass the sample on, change it or
                // replace it.
                const ZlvJson body = answer(
                    code, sample.contains(key) ? sample[key] : ZlvJson{{"allAdvList", ZlvJson::array()}});
                // A bare number stands for a failure: 503 becomes an error reply with that status.
                // Anything else is sent as the data of a normal answer.
                if (body.is_number())
                    return ZlvSampleReply::error(body.get<int>());
                return ZlvSampleReply::envelope(body);
            });
    }
    // Waits for the view model's goods (or, without goods, the end of the positions).
    static void waitForGoods(const ZLVMallHomeRecommendViewModel &viewModel) {
        // goodsItems() has no value until a usable, non-empty list is in, so this suits tests
        // whose goods do come. As the goods are asked for after the positions, those are finished
        // by then as well.
        ZLV_WAIT_FOR(viewModel.goodsItems().has_value(), 15000);
    }
    // -1 means that there is no side view model at all, which the tests tell apart from 0, a split
    // that puts no goods beside the promotions.
    static int sideCount(const ZLVMallHomeRecommendViewModel &viewModel) {
        return viewModel.sideGoodsViewModel() ? int(viewModel.sideGoodsViewModel()->mallItems().size()) : -1;
    }
    // Counts the goods below the promotions, with -1 again for a missing view model.
    static int gridCount(const ZLVMallHomeRecommendViewModel &viewModel) {
        return viewModel.goodsViewModel() ? int(viewModel.goodsViewModel()->mallItems().size()) : -1;
    }
};
} // namespace

TEST_F(MallRecommendTest, SixPositionsGoOutTogetherThenTheGoods) {
    // Each position's answer is held back for 400 ms, so six requests in the log at once can't
    // have waited for one another.
    service().setFault(u"/mkt/getRecObjectList"_s, {.stallMs = 400});
    ZLVMallHomeRecommendViewModel viewModel;
    ZLV_WAIT_FOR(service().requests(u"/mkt/getRecObjectList"_s).size() == 6, 10000);
    EXPECT_FALSE(viewModel.positionsDone());
    // The goods wait for the positions, so their request must still be missing here.
    EXPECT_TRUE(service().requests(u"/mer/mall/getPersonRecommendGoodsList"_s).isEmpty());

    QStringList codes;
    for (const ZlvSampleRequest &request : service().requests(u"/mkt/getRecObjectList"_s)) {
        // Page size and number go out as texts here. The code is taken from the request itself, as
        // this check is about the shape of the body; the codes are compared below.
        EXPECT_EQ(
            request.json.dump(),
            ZlvJson({{"pageSize", "100"}, {"pageNum", "1"}, {"recPosition", request.json["recPosition"]}})
                .dump());
        codes << QString::fromStdString(request.json["recPosition"].get<std::string>());
    }
    QStringList expected;
    for (const auto &position : ZLVMallHomeRecommendViewModel::recommendPositions())
        expected << position.recPosition;
    // Requests sent together may arrive in any order, so both lists are sorted before they are
    // compared.
    codes.sort();
    expected.sort();
    EXPECT_EQ(codes, expected);

    waitForGoods(viewModel);
    const auto goods = service().requests(u"/mer/mall/getPersonRecommendGoodsList"_s);
    ASSERT_EQ(goods.size(), 1);
    EXPECT_EQ(goods.front().json.dump(), ZlvJson({{"pageSize", "200"}, {"pageNum", "1"}}).dump());
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"---数据全部请求完成recObjectList：{"_s));

    // The banner is taken out of the positions and the map; the sample has five pictures.
    ASSERT_NE(viewModel.bannerViewModel(), nullptr);
    EXPECT_EQ(viewModel.bannerViewModel()->items().size(), 5u);
    // Six positions less the banner leave five, and the map has lost the banner's key in the same
    // way.
    EXPECT_EQ(viewModel.positions().size(), 5u);
    EXPECT_EQ(viewModel.positions().front().name, u"会员入口"_s);
    EXPECT_EQ(viewModel.recObjectList().count(kBannerPosition), 0u);
    EXPECT_EQ(viewModel.recObjectList().size(), 5u);
    EXPECT_EQ(viewModel.goodsItems()->size(), 30u);
}

TEST_F(MallRecommendTest, FailedPositionsCountAsEmptyAndEntriesGoUnderTheCodeTheyCarry) {
    // Five positions are spoiled, each in another way: an error status, a missing key, an entry
    // without a title, entries with other codes and an empty list. The banner falls through to the
    // sample, so the page still has something to show.
    answerPositions([](const QString &code, const ZlvJson &sample) -> ZlvJson {
        if (code == kMember)
            return 503; // no answer at all
        if (code == u"717eb1aa8d1541e7ac3981a16d1b9251"_s)
            return ZlvJson{{"list", ZlvJson::array()}}; // no "allAdvList"
        if (code == u"b21e1b26cf0a4e44b4739cabc9414492"_s) {
            ZlvJson broken = sample;
            // One entry without a title is enough: nothing of this position reaches the map, its
            // other entries included.
            broken["allAdvList"][0].erase("title");
            return broken;
        }
        if (code == u"be91f386b56640b7b14be47fe0d59c72"_s) {
            // The first entry carries no code, the second that of the group-buy position.
            ZlvJson mixed = sample;
            ZlvJson first = mixed["allAdvList"][0];
            first["recPosition"] = "";
            // Copied after the code was blanked, so the second entry needs its own code and an id
            // to be known by.
            ZlvJson second = first;
            second["recPosition"] = kGroup.toStdString();
            second["itemId"] = "second";
            mixed["allAdvList"] = ZlvJson::array({first, second});
            return mixed;
        }
        // The group-buy position itself answers nothing. Whatever is found under its code below
        // must have come with the mixed answer.
        if (code == kGroup)
            return ZlvJson{{"allAdvList", ZlvJson::array()}};
        return sample;
    });
    ZLVMallHomeRecommendViewModel viewModel;
    waitForGoods(viewModel);
    EXPECT_TRUE(viewModel.positionsDone());
    ASSERT_NE(viewModel.bannerViewModel(), nullptr);
    // One key is left, so nothing is kept under the code of the position that was asked. Both
    // mixed entries are under the group-buy code, even the first, which carries no code, and they
    // keep their order.
    EXPECT_EQ(viewModel.recObjectList().size(), 1u);
    ASSERT_EQ(viewModel.recObjectList().count(kGroup), 1u);
    EXPECT_EQ(viewModel.recObjectList().at(kGroup).size(), 2u);
    EXPECT_EQ(viewModel.recObjectList().at(kGroup)[1]->id, u"second"_s);
    // A position without entries gives null here, not an empty entry.
    EXPECT_EQ(viewModel.firstEntryOf(kMember), nullptr);

    // The row still has its cells: a cell without entries keeps the placeholder and its link.
    ZLVMallHomeRecommendPage *page = show(new ZLVMallHomeRecommendPage());
    ZLV_WAIT_FOR(page->viewModel()->goodsItems().has_value(), 15000);
    ZLVMallHomePromotionRow *row = page->promotionRow();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->memberEntry(), nullptr);
    // An empty address means that no picture was set, which leaves the placeholder in view.
    EXPECT_EQ(row->memberEntry()->url(), u""_s);
    // The two entries under one code are enough for the row to have all four cells and the member
    // entry. With no entries at all it has none of them, as a later test shows.
    ASSERT_EQ(row->cells().size(), 4);
    EXPECT_EQ(row->cells()[0]->picture()->url(), u""_s);
    // The click goes to the tap area inside the cell. Without an entry to give a target, the cell
    // opens its fixed page.
    QTest::mouseClick(row->cells()[0]->findChild<ZlvSectionTapArea *>(), Qt::LeftButton);
    QTest::mouseClick(row->memberEntry(), Qt::LeftButton);
    EXPECT_EQ(webLinks(),
              (QStringList{ZLVMallWebLink::pageAddress(u"/pages/activityShop/timeLimit/timeLimit"_s),
                           ZLVMallWebLink::pageAddress(u"/pages/memberCenter/memberCenter"_s)}));
}

TEST_F(MallRecommendTest, WithoutBannerEntriesThePageShowsTheRowAndTheGoods) {
    // Takes the entries away from the banner alone, so its absence can't come from a failed
    // request.
    answerPositions([](const QString &code, const ZlvJson &sample) -> ZlvJson {
        return code == kBannerPosition ? ZlvJson{{"allAdvList", ZlvJson::array()}} : sample;
    });
    ZLVMallHomeRecommendPage *page = show(new ZLVMallHomeRecommendPage());
    // Nothing can have been answered this soon after the page was made, so the loading text is
    // what shows.
    EXPECT_EQ(page->loadingLabel()->text(), u"数据加载中.."_s);
    EXPECT_TRUE(page->loadingLabel()->isVisible());
    ZLV_WAIT_FOR(page->goodsGrid() != nullptr, 15000);
    EXPECT_EQ(page->banner(), nullptr);
    EXPECT_FALSE(page->loadingLabel()->isVisible());
    ASSERT_NE(page->promotionRow(), nullptr);
    EXPECT_EQ(page->promotionRow()->cells().size(), 4);
    // 1280 wide on a desktop: trunc((1280 - 582) / 150) = 4 beside the promotions, 26 below.
    ASSERT_NE(page->promotionRow()->sideGoods(), nullptr);
    EXPECT_EQ(page->promotionRow()->sideGoods()->cardCount(), 4);
    EXPECT_EQ(page->goodsGrid()->cardCount(), 26);
}

// The goods beside the promotion box are narrow cards: whatever the window, the selling price shows
// whole and the sales text beside it gives way first.
TEST_F(MallRecommendTest, PricesBesideThePromotionBoxStayWholeAndTheSalesTextYields) {
    // The middle size is the tightest of the three: the fewer pixels are left beside the
    // promotions, the sooner price and sales text get in each other's way.
    for (const QSize window : {QSize(1366, 768), QSize(1024, 640), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(window.width()).arg(window.height()).toStdString());
        // Lets go of the window from the turn before, so that each size starts with a freshly laid
        // out page.
        m_window.reset();
        // The page stands in the home screen's pane, right of the tab column.
        ZlvWindow::instance().setSizeForTesting(window);
        // The tab column takes 120, so a window 1366 wide leaves the page 1246.
        ZLVMallHomeRecommendPage *page =
            show(new ZLVMallHomeRecommendPage(), QSize(window.width() - 120, window.height()));
        QList<ZLVMallHomeGridCard *> cards;
        // The cards are looked up again at each poll, inside the condition. The order matters: the
        // row and its side goods are null at first, and front() needs a list that is not empty. A
        // visible card with a width has been laid out.
        ZLV_WAIT_FOR(page->promotionRow() && page->promotionRow()->sideGoods() &&
                         !(cards = page->promotionRow()->sideGoods()->findChildren<ZLVMallHomeGridCard *>())
                              .isEmpty() &&
                         cards.front()->isVisible() && cards.front()->width() > 0,
                     15000);
        // One more turn of the event loop lets layout work that is still queued finish before the
        // labels are measured.
        QTest::qWait(0);
        for (const ZLVMallHomeGridCard *card : cards) {
            const auto *price = card->findChild<ZlvElidedLabel *>(u"goodsPerPrice"_s);
            const auto *sales = card->findChild<ZlvElidedLabel *>(u"goodsSales"_s);
            ASSERT_TRUE(price && sales);
            // The lines shown must be one line equal to the full text: a shortened price would
            // differ, and a wrapped one would give several lines.
            EXPECT_EQ(price->shownLines(), QStringList{price->text()})
                << price->shownLines().join(u' ').toStdString() << " in a card " << card->width() << " wide";
            EXPECT_FALSE(price->geometry().intersects(sales->geometry()));
        }
    }
}

TEST_F(MallRecommendTest, OnlyTheBannerHasEntries) {
    answerPositions([](const QString &code, const ZlvJson &sample) -> ZlvJson {
        return code == kBannerPosition ? sample : ZlvJson{{"allAdvList", ZlvJson::array()}};
    });
    ZLVMallHomeRecommendPage *page = show(new ZLVMallHomeRecommendPage());
    ZLV_WAIT_FOR(page->goodsGrid() != nullptr, 15000);
    ASSERT_NE(page->banner(), nullptr);
    // One dot for each of the five sample pictures.
    EXPECT_EQ(page->banner()->pageDots()->count(), 5);
    // The row is made even when no position has entries, but then it stays without member entry
    // and cells.
    ASSERT_NE(page->promotionRow(), nullptr);
    EXPECT_EQ(page->promotionRow()->memberEntry(), nullptr);
    EXPECT_TRUE(page->promotionRow()->cells().isEmpty());
}

TEST_F(MallRecommendTest, GoodsAreSplitByTheWidthAndKeepTheirLastSplitWhenTooFew) {
    ZLVMallHomeRecommendViewModel viewModel;
    waitForGoods(viewModel);
    ASSERT_EQ(viewModel.goodsItems()->size(), 30u);
    // Before the first width is given there is no split: no side view model, and all 30 goods in
    // the grid.
    EXPECT_EQ(sideCount(viewModel), -1);
    EXPECT_EQ(gridCount(viewModel), 30);

    // Desktop, window 1920 wide: trunc((1920 - 462 - 120) / 150) = 8.
    EXPECT_EQ(ZLVMallHomeRecommendViewModel::goodsWidthForWindow(1920), 1338);
    viewModel.updateAdaptationGridView(ZLVMallHomeRecommendViewModel::goodsWidthForWindow(1920));
    // The first 8 goods go beside the promotions and the other 30 - 8 = 22 below. The grid starts
    // with the very object at index 8, so nothing is skipped, shown twice or copied.
    EXPECT_EQ(sideCount(viewModel), 8);
    EXPECT_EQ(gridCount(viewModel), 22);
    EXPECT_EQ(viewModel.goodsViewModel()->mallItems().front(), (*viewModel.goodsItems())[8]);

    // On Android the 120 is not taken off: 1920 - 462 = 1458, and 1458 / 150 gives 9 cells.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    EXPECT_EQ(ZLVMallHomeRecommendViewModel::goodsWidthForWindow(1920), 1458);
    viewModel.updateAdaptationGridView(1458);
    EXPECT_EQ(sideCount(viewModel), 9);
    // The override holds for the whole process, so it is taken back before other tests run.
    ZlvPlatform::setOverrideForTesting(std::nullopt);

    // Wider than the goods: the split stays.
    viewModel.updateAdaptationGridView(31 * 150);
    EXPECT_EQ(sideCount(viewModel), 9);
    EXPECT_EQ(gridCount(viewModel), 21);
    // Exactly as many cells as goods still counts as enough. All go beside the promotions, and the
    // grid's view model stays, with no goods in it.
    viewModel.updateAdaptationGridView(30 * 150);
    EXPECT_EQ(sideCount(viewModel), 30);
    EXPECT_EQ(gridCount(viewModel), 0);
    // Too narrow for a single cell: none beside the promotions.
    viewModel.updateAdaptationGridView(-300);
    EXPECT_EQ(sideCount(viewModel), 0);
    EXPECT_EQ(gridCount(viewModel), 30);
}

TEST_F(MallRecommendTest, FiveGoodsAtEightCellsStayInTheGrid) {
    const ZlvJson goods = service().data(u"mall-goods"_s);
    ZlvJson five = ZlvJson::array();
    // Takes the first five sample goods, fewer than the eight cells the width below has room for.
    for (std::size_t i = 0; i < 5; ++i)
        five.push_back(goods["list"][i]);
    service().addFirstBaseRoute(u"/mer/mall/getPersonRecommendGoodsList"_s, [five](const ZlvSampleRequest &) {
        return ZlvJson{{"list", five}};
    });
    ZLVMallHomeRecommendViewModel viewModel;
    waitForGoods(viewModel);
    // Too few goods leave the split as it was. Here there was none before, so the side stays
    // without a view model instead of getting all five.
    viewModel.updateAdaptationGridView(8 * 150);
    EXPECT_EQ(sideCount(viewModel), -1);
    EXPECT_EQ(gridCount(viewModel), 5);
}

TEST_F(MallRecommendTest, UnreadableOrEmptyGoodsLeaveTheGoodsEmpty) {
    // Two answers with the same outcome: an empty list, and a list whose one entry has an id and
    // nothing else.
    for (const ZlvJson &answer :
         {ZlvJson{{"list", ZlvJson::array()}}, ZlvJson{{"list", ZlvJson::array({{{"mallGoodsId", "1"}}})}}}) {
        // The wait below looks for any goods request, so the one from the first answer must be
        // gone before the second turn.
        service().clearRequests();
        service().addFirstBaseRoute(u"/mer/mall/getPersonRecommendGoodsList"_s,
                                    [answer](const ZlvSampleRequest &) { return answer; });
        ZLVMallHomeRecommendViewModel viewModel;
        ZLV_WAIT_FOR(!service().requests(u"/mer/mall/getPersonRecommendGoodsList"_s).isEmpty(), 15000);
        // Goods that can't be used bring no change to wait for, so the answer gets 200 ms to be
        // handled. Only then do the checks for missing goods mean something.
        QTest::qWait(200);
        EXPECT_TRUE(viewModel.positionsDone());
        // An empty list leaves the value unset too, so a reader has one case to check. The
        // category page differs: there an empty list makes an empty grid.
        EXPECT_FALSE(viewModel.goodsItems());
        EXPECT_EQ(viewModel.goodsViewModel(), nullptr);
    }
}

// 3,000 recommended goods: the row beside the promotions takes its few, the grid below makes
// cards only near the page's view, and its last one is reached by scrolling and answers its tap.
TEST_F(MallRecommendTest, AHugeGoodsListMakesOnlyTheCardsNearTheView) {
    zlv::test::serveAnswer(service(), u"POST"_s, u"/mer/mall/getPersonRecommendGoodsList"_s,
                           zlv::test::hugeAnswer("mallGoods", [this] {
                               return zlv::test::mallGoods(service(), zlv::test::kPageCount);
                           }));
    ZLVMallHomeRecommendPage *page = show(new ZLVMallHomeRecommendPage());
    // The grid is checked first because the row is reached through a pointer that is null before
    // the positions are in. The long limit covers reading and preparing thousands of goods.
    ZLV_WAIT_FOR(page->goodsGrid() && page->promotionRow()->sideGoods(), 240000);
    EXPECT_EQ(page->promotionRow()->sideGoods()->cardCount(), 4);
    // The four goods beside the promotions are missing from the grid: 3,000 - 4 = 2,996.
    ASSERT_EQ(page->goodsGrid()->cardCount(), zlv::test::kPageCount - 4);
    // The split takes goods from the front, so the grid's last card is still the last of the whole
    // list, with id 102999.
    expectCardsOnlyNearTheView(page->column(), page->goodsGrid(), zlv::test::kPageCount - 4,
                               QString::number(100000 + zlv::test::kPageCount - 1));
}

// A banner position of thousands of entries: the banner makes only the pages in view (and their
// pictures) and one painted row of dots, the page answers a tap while its goods are still to come,
// and the carousel reaches the last picture both by a drag and by a jump.
TEST_F(MallRecommendTest, AHugeBannerPositionMakesOnlyThePagesInViewAndReachesItsLast) {
    const int count = zlv::test::kPageCount;
    const QByteArray &huge = zlv::test::hugeAnswer("mallBannerPosition", [this, count] {
        return zlv::test::mallPositionEntries(service(), kBannerPosition, count);
    });
    const ZlvJson sample = service().data(u"mall-recommend-positions"_s);
    // Replaces the answer for the banner's code and leaves the other positions to the sample. The
    // huge answer is sent as ready bytes, which the route refers to and does not copy.
    service().addPlainRoute(
        u"POST"_s, u"/mkt/getRecObjectList"_s, [&huge, sample](const ZlvSampleRequest &request) {
            const std::string code = request.json.value("recPosition", "");
            if (code == kBannerPosition.toStdString())
                return ZlvSampleReply::bytes(huge, QByteArrayLiteral("application/json; charset=utf-8"));
            return ZlvSampleReply::envelope(sample[code]);
        });
    const QString goods = u"/mer/mall/getPersonRecommendGoodsList"_s;
    // Keeps the goods request open until releaseHeld(), which gives the test a stretch in which
    // the page has its positions but no goods.
    service().setFault(goods, {.hold = true});
    ZLVMallHomeRecommendPage *page = show(new ZLVMallHomeRecommendPage());
    ZLV_WAIT_FOR(page->banner() && page->banner()->isVisible(), 60000);
    ZLVMallBannerWidget *banner = page->banner();
    ZlvCarousel *pages = banner->pageView();
    ASSERT_NE(pages, nullptr);
    // The pictures are laid out twice in a row, and the carousel starts at the first picture of
    // the second round. With 3,000 that is page 3000 of 0 to 5999, so there is a page to the left
    // of the first picture.
    EXPECT_EQ(pages->pageCount(), 2 * count);
    EXPECT_EQ(pages->currentPage(), count);

    zlv::test::expectOnlyBannerPagesInView(banner, pages, u"mallBannerPicture"_s, count);

    // The goods are still to come: a tap on the member entry is answered meanwhile.
    ZLV_WAIT_FOR(service().heldCount(goods) == 1, 10000);
    ASSERT_NE(page->promotionRow(), nullptr);
    ASSERT_NE(page->promotionRow()->memberEntry(), nullptr);
    QTest::mouseClick(page->promotionRow()->memberEntry(), Qt::LeftButton);
    EXPECT_EQ(webLinks(), QStringList{ZLVMallWebLink::pageAddress(u"/pages/memberCenter/memberCenter"_s)});
    service().releaseHeld(goods);
    ZLV_WAIT_FOR(page->goodsGrid() != nullptr, 30000);

    // A drag to the right brings in the last picture, left of the first one.
    const QString lastPicture = banner->viewModel()->items().back().imgUrl.value_or(QString());
    // True when the given page exists, stands for the last entry, has its picture and can be seen.
    // Pages away from the view are not made, so the holder may be null and is checked before use.
    // The address is compared by its beginning, as more may follow it.
    const auto shows = [&](int shown) {
        QWidget *holder = pages->pageWidget(shown);
        auto *picture = holder ? holder->findChild<ZlvNetworkImage *>(u"mallBannerPicture"_s) : nullptr;
        return holder && holder->property("bannerItemIndex").toInt() == count - 1 && picture &&
               picture->url().startsWith(lastPicture) && !holder->visibleRegion().isEmpty();
    };
    // 0.6 of a page is past the middle, so the carousel settles on the neighbouring page and does
    // not spring back.
    zlv::test::drag(pages, QPoint(qRound(0.6 * pages->pageWidth()), 0));
    // The page number is checked together with the end of the movement, so that the checks below
    // don't meet a page still sliding in.
    ZLV_WAIT_FOR(!pages->isMoving() && pages->currentPage() == count - 1, 5000);
    EXPECT_TRUE(shows(count - 1));
    // Page 2999 lies in the first round, where page and picture numbers are the same. The banner
    // and its dots count pictures.
    EXPECT_EQ(banner->currentIndex(), count - 1);
    EXPECT_EQ(banner->pageDots()->current(), count - 1);
    // Thousands of dots can't all fit in a short row, yet the current one has to lie inside it.
    EXPECT_TRUE(banner->pageDots()->rect().contains(banner->pageDots()->dotRect(count - 1)));
    // The row stays a short one under the middle of the page, not across the whole banner.
    EXPECT_LT(banner->pageDots()->width(), banner->width() / 2);
    // Its tap opens the last entry's goods page.
    QTest::mouseClick(pages->pageWidget(count - 1)->findChild<ZlvSectionTapArea *>(), Qt::LeftButton);
    // The entries' goods ids count up from 200000, so the last of 3,000 opens 202999.
    EXPECT_EQ(webLinks().last(), ZLVMallWebLink::goodsDetailAddress(QString::number(200000 + count - 1)));

    // And the carousel's last page shows it too.
    pages->jumpToPage(pages->pageCount() - 1);
    EXPECT_TRUE(shows(pages->pageCount() - 1));
    // A jump across thousands of pages must not leave the ones in between, or the old ones, behind
    // as widgets.
    zlv::test::expectOnlyBannerPagesInView(banner, pages, u"mallBannerPicture"_s, count);
}
