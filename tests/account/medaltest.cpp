// The medal records, the medal wall and the medal wearing page against the sample service.
#include "account/medal/model/medalmessage.h"
#include "account/medal/model/medalmodel.h"
#include "account/medal/ui/zlvmedalcell.h"
#include "account/medal/ui/zlvmedalgrid.h"
#include "account/medal/ui/zlvmedalpage.h"
#include "account/medal/ui/zlvmedalscaffold.h"
#include "account/medal/ui/zlvmedaltabbar.h"
#include "account/medal/ui/zlvmedalwearpage.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/channels/zlveventchannel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvappmessenger.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/support/zlvdoubleclick.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvtestwait.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
Json medalJson(int seq, std::optional<bool> gotted, bool wearing = false) {
    Json medal = {{"alias", "m" + std::to_string(seq)},
                  {"seq", seq},
                  {"name", "徽章" + std::to_string(seq)},
                  {"image", ""},
                  {"title", "t"},
                  {"description", Json::array({"d"})},
                  {"isWearing", wearing},
                  {"url", "u"}};
    if (gotted)
        medal["isGotted"] = *gotted;
    return medal;
}

// Keeps the sink of the native side's stream so a test can send wearing events.
class RecordingStream final : public ZlvStreamHandler {
public:
    explicit RecordingStream(std::unique_ptr<ZlvEventSink> *sink)
        : m_sink(sink) {}
    std::optional<ZlvStreamError> onListen(const ZlvCodecValue &,
                                           std::unique_ptr<ZlvEventSink> events) override {
        *m_sink = std::move(events);
        return std::nullopt;
    }
    std::optional<ZlvStreamError> onCancel(const ZlvCodecValue &) override {
        m_sink->reset();
        return std::nullopt;
    }

private:
    std::unique_ptr<ZlvEventSink> *m_sink;
};
} // namespace

TEST(MedalRecordsTest, ReadsAbsentAsAbsentAndRefusesWrongKinds) {
    const auto noList = MedalModel::fromJson(Json::object());
    ASSERT_TRUE(noList);
    EXPECT_FALSE(noList->medals);
    const auto nullList = MedalModel::fromJson(Json{{"medals", nullptr}});
    ASSERT_TRUE(nullList);
    EXPECT_FALSE(nullList->medals);
    const auto emptyList = MedalModel::fromJson(Json{{"medals", Json::array()}});
    ASSERT_TRUE(emptyList && emptyList->medals);
    EXPECT_TRUE(emptyList->medals->empty());

    const auto bare = Medal::fromJson(Json::object());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->seq);
    EXPECT_FALSE(bare->isGotted);
    const Json written = bare->toJson();
    EXPECT_EQ(written.dump(), R"({"alias":null,"seq":null,"name":null,"image":null,"title":null,)"
                              R"("description":[],"isGotted":null,"isWearing":null,"url":null})");

    const std::vector<Json> unreadable = {
        Json::array(),
        Json{{"medals", Json::object()}},
        Json{{"medals", Json::array({1})}},
        Json{{"medals", Json::array({Json{{"seq", "3"}}})}},
        Json{{"medals", Json::array({Json{{"seq", 3.5}}})}},
        Json{{"medals", Json::array({Json{{"isGotted", "true"}}})}},
        Json{{"medals", Json::array({Json{{"description", Json::array({1})}}})}},
        Json{{"medals", Json::array({Json{{"name", 7}}})}},
        Json{{"medals", Json::array({medalJson(1, true), Json{{"url", false}}})}},
    };
    for (const Json &answer : unreadable)
        EXPECT_FALSE(MedalModel::fromJson(answer)) << answer.dump();

    MedalMessage message;
    EXPECT_EQ(message.toJson().dump(), R"({"type":101})");
    message.body = std::make_shared<Medal>(*Medal::fromJson(medalJson(4, true)));
    EXPECT_EQ(message.toJson()["body"]["seq"], 4);
    EXPECT_EQ(message.toJson().begin().key(), "type");
}

class MedalPageTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        ZLVRoutes::instance().registerRoutesWithMap(
            {{u"medal"_s, [](QWidget *context) -> QWidget * { return new ZLVMedalPage(context); }},
             {u"medalWear"_s, [](QWidget *context) -> QWidget * { return new ZLVMedalWearPage(context); }}});
        signIn();
        m_frame->resize(1280, 800);
        m_frame->show();
    }
    void TearDown() override {
        m_frame.reset();
        ZlvWindow::instance().setSizeForTesting(QSize());
        BridgeTest::TearDown();
    }

    void setWall(const Json &medals) { service().state()["medals"] = medals; }
    ZLVMedalPage *openWall() {
        m_navigator->pushNamed(u"medal"_s);
        auto *page = qobject_cast<ZLVMedalPage *>(m_navigator->currentRoute()->page());
        EXPECT_NE(page, nullptr);
        return page;
    }
    static void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }
    [[nodiscard]] int requestsTo(const QString &path) { return int(service().requests(path).size()); }

    std::unique_ptr<ZlvEventSink> m_nativeSink;
};

TEST_F(MedalPageTest, WallSplitsTheTabsAndWearsAPickedMedal) {
    ZLVMedalPage *page = openWall();
    ZLVMedalViewModel *vm = page->viewModel();
    EXPECT_EQ(vm->getEmptyHintText(), QString());
    ZLV_WAIT_FOR(vm->isInit(), 10000);
    EXPECT_EQ(vm->allMedals().size(), 10u);
    EXPECT_EQ(vm->ownedMedals().size(), 5u);
    EXPECT_EQ(vm->unownedMedals().size(), 5u);
    // The lists share the medal objects.
    EXPECT_EQ(vm->ownedMedals().front().get(), vm->allMedals().front().get());
    EXPECT_EQ(page->grid()->cellCount(), 10);
    EXPECT_EQ(page->grid()->columnCount(), 6);

    page->tabBar()->tab(1)->setFocus();
    tap(page->tabBar()->tab(1));
    EXPECT_EQ(vm->tabIndex(), 1);
    ASSERT_EQ(page->grid()->cellCount(), 5);

    ZLVMedalCell *first = page->grid()->cellAt(0); // 阅读之星, owned, not worn
    tap(first);
    EXPECT_TRUE(first->medal()->isSelected);
    EXPECT_TRUE(first->confirmButton()->isVisibleTo(first));
    EXPECT_TRUE(first->confirmMask()->isVisibleTo(first));
    EXPECT_FALSE(first->nameLabel()->isVisibleTo(first));
    // The page view and the cell's click report.
    ZLV_WAIT_FOR(requestsTo(u"/s.gif"_s) == 2, 10000);

    first->confirmButton()->click();
    ZLV_WAIT_FOR(m_overlay.calls.contains(u"toast:佩戴成功"_s), 10000);
    const auto puts = service().requests(u"/api/v1/medal/wearing"_s);
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.front().method, u"PUT"_s);
    EXPECT_EQ(puts.front().json, (Json{{"medalSeqs", Json::array({"1"})}}));
    // The confirm button's tap sends no click report.
    QTest::qWait(100);
    EXPECT_EQ(requestsTo(u"/s.gif"_s), 2);
    EXPECT_TRUE(first->wearingBadge()->isVisibleTo(first));
    EXPECT_FALSE(first->medal()->isSelected);
    for (const auto &medal : vm->ownedMedals())
        EXPECT_EQ(medal->isWearing.value_or(false), medal->seq == 1) << medal->name->toStdString();
}

TEST_F(MedalPageTest, CellTapsFollowTheFlags) {
    setWall(Json::array({medalJson(1, true), medalJson(2, true, true), medalJson(3, false),
                         medalJson(4, std::nullopt), medalJson(5, std::nullopt, true)}));
    ZLVMedalPage *page = openWall();
    ZLV_WAIT_FOR(page->grid()->cellCount() == 5, 10000);
    struct Case {
        int index;
        bool handsToNative;
    };
    // Owned and worn, not owned, and unknown but worn go to the native side; unknown and not worn does
    // nothing.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, true}}) {
        m_posts.clear();
        const int reports = requestsTo(u"/s.gif"_s);
        tap(page->grid()->cellAt(c.index));
        ZLV_WAIT_FOR(requestsTo(u"/s.gif"_s) == reports + 1, 10000);
        const ZlvSampleRequest report = service().requests(u"/s.gif"_s).last();
        EXPECT_EQ(report.queryValue(u"tg"_s), u"clickmedalitem"_s);
        EXPECT_EQ(report.queryValue(u"pg"_s), u"ZLVMedalPage"_s);
        EXPECT_EQ(report.queryValue(u"ar"_s), u"徽章%1"_s.arg(c.index + 1));
        ASSERT_EQ(m_posts.size(), c.handsToNative ? 1u : 0u) << c.index;
        if (c.handsToNative) {
            EXPECT_EQ(m_posts.front().name, u"kOrvex_Desktop_notfound_key"_s);
            EXPECT_TRUE(QString::fromStdString(m_posts.front().body["url"].get<std::string>())
                            .endsWith(u"/app/fromOrvex"_s));
        }
    }
    // An owned, unworn medal is picked first and handed over on the second tap.
    ZLVMedalCell *owned = page->grid()->cellAt(0);
    m_posts.clear();
    tap(owned);
    EXPECT_TRUE(owned->medal()->isSelected);
    EXPECT_TRUE(m_posts.empty());
    tap(owned);
    EXPECT_EQ(m_posts.size(), 1u);
}

// The confirm mask lies over the whole square picture of a selected medal: every pixel of the
// square, its corners too, is the picture darkened by the mask's ground, and only once.
TEST_F(MedalPageTest, TheConfirmMaskDarkensTheWholeSquareOnce) {
    ZLVMedalPage *page = openWall();
    ZLV_WAIT_FOR(page->grid()->cellCount() == 10, 10000);
    ZLVMedalCell *cell = page->grid()->cellAt(0); // owned, not worn
    auto *picture = qobject_cast<ZlvNetworkImage *>(cell->confirmMask()->parentWidget());
    ASSERT_NE(picture, nullptr);
    ZLV_WAIT_FOR(picture->state() == ZlvNetworkImage::State::loaded && picture->pictureOpacity() == 1, 10000);
    tap(cell);
    ASSERT_TRUE(cell->confirmMask()->isVisible());
    const auto shown = [&] {
        QImage image(picture->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        picture->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage masked = shown();
    cell->confirmMask()->hide();
    const QImage bare = shown();
    cell->confirmMask()->show();

    const int side = picture->width();
    ASSERT_GT(side, 40);
    // The mask's ground: black at 110 of 255.
    const auto darkened = [](int channel) { return channel * (255 - 110) / 255; };
    const QPoint ground[] = {{1, 1},        {side - 2, 1}, {1, side - 2}, {side - 2, side - 2},
                             {side / 2, 2}, {2, side / 2}};
    for (const QPoint at : ground) {
        const QColor under = bare.pixelColor(at);
        const QColor over = masked.pixelColor(at);
        EXPECT_GT(under.lightness(), 100) << at.x() << "," << at.y() << ": a bright picture under the mask";
        EXPECT_NEAR(over.red(), darkened(under.red()), 3) << at.x() << "," << at.y();
        EXPECT_NEAR(over.green(), darkened(under.green()), 3) << at.x() << "," << at.y();
        EXPECT_NEAR(over.blue(), darkened(under.blue()), 3) << at.x() << "," << at.y();
    }
}

TEST_F(MedalPageTest, WearingPageSharesTheMedalsAndReturnsTheWornOne) {
    ZLVMedalPage *wall = openWall();
    ZLV_WAIT_FOR(wall->viewModel()->isInit(), 10000);
    wall->wearButton()->click();
    auto *wear = qobject_cast<ZLVMedalWearPage *>(m_navigator->currentRoute()->page());
    ASSERT_NE(wear, nullptr);
    EXPECT_EQ(wear->grid()->cellCount(), 5);
    EXPECT_EQ(wear->viewModel()->ownedMedals().front().get(), wall->viewModel()->ownedMedals().front().get());
    // Opened with medals, it asks for no wall.
    EXPECT_EQ(requestsTo(u"/api/v1/medal/wall"_s), 1);
    ZlvWindow::instance().setSizeForTesting(QSize(600, 900));
    Q_EMIT ZlvWindow::instance().resized(QSize(600, 900));
    EXPECT_EQ(wear->grid()->cellCount(), 5);
    EXPECT_EQ(wear->grid()->columnCount(), 3);

    ZLVMedalCell *third = wear->grid()->cellAt(2); // 故事大王, seq 3
    tap(third);
    third->confirmButton()->click();
    ZLV_WAIT_FOR(third->medal()->isWearing == true, 10000);
    const auto reports = service().requests(u"/s.gif"_s);
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const ZlvSampleRequest &r) {
        return r.queryValue(u"pg"_s) == u"ZLVMedalWearPage"_s && r.queryValue(u"tg"_s) == u"clickmedalitem"_s;
    }));

    // The flags are shared, but the wall's cells show them only once the wall takes the result.
    // (The wall keeps the cells near its view: at three columns, the first two rows.)
    ASSERT_NE(wall->grid()->cellAt(2), nullptr);
    const auto wallBadges = [wall] {
        std::vector<std::int64_t> worn;
        for (int i = 0; i < wall->grid()->cellCount(); ++i) {
            ZLVMedalCell *cell = wall->grid()->cellAt(i);
            if (cell && cell->wearingBadge()->isVisibleTo(cell))
                worn.push_back(cell->medal()->seq.value_or(-1));
        }
        return worn;
    };
    EXPECT_EQ(wallBadges(), std::vector<std::int64_t>{2});

    // Esc leaves through the page's own back, which hands the worn medal to the wall.
    EXPECT_TRUE(m_navigator->handleBackRequest());
    ZLV_WAIT_FOR(m_navigator->currentRoute()->page() == wall, 5000);
    for (const auto &medal : wall->viewModel()->ownedMedals())
        EXPECT_EQ(medal->isWearing.value_or(false), medal->seq == 3);
    EXPECT_EQ(wallBadges(), std::vector<std::int64_t>{3});
    EXPECT_EQ(m_navigator->depth(), 2);
}

TEST_F(MedalPageTest, EmptyAndFailedWallsChangeNothing) {
    setWall(Json::array({medalJson(3, false)}));
    ZLVMedalPage *page = openWall();
    ZLV_WAIT_FOR(page->viewModel()->isInit(), 10000);
    tap(page->tabBar()->tab(1));
    EXPECT_TRUE(page->grid()->emptyHint()->isVisibleTo(page->grid()));
    EXPECT_EQ(page->grid()->emptyHint()->text(), u"暂未获得徽章"_s);
    const int depth = m_navigator->depth();
    page->wearButton()->click();
    EXPECT_TRUE(m_overlay.calls.contains(u"toast:还没有获得徽章噢"_s));
    EXPECT_EQ(m_navigator->depth(), depth);

    // A wearing request that fails keeps the flags.
    setWall(Json::array({medalJson(1, true), medalJson(2, true, true)}));
    page->viewModel()->initData();
    ZLV_WAIT_FOR(page->viewModel()->ownedMedals().size() == 2, 10000);
    service().setFault(u"/api/v1/medal/wearing"_s, ZlvSampleFault{500});
    auto picked = page->viewModel()->ownedMedals().front();
    page->viewModel()->onMedalSelect(picked);
    page->viewModel()->wearMedal(picked);
    ZLV_WAIT_FOR(m_overlay.calls.contains(u"toast:佩戴失败，请稍后再试"_s), 10000);
    EXPECT_TRUE(picked->isSelected);
    EXPECT_EQ(page->viewModel()->ownedMedals()[1]->isWearing, true);

    // A medal without a sequence number sends nothing.
    m_overlay.calls.clear();
    auto noSeq = std::make_shared<Medal>(*Medal::fromJson(Json{{"isGotted", true}}));
    page->viewModel()->wearMedal(noSeq);
    EXPECT_TRUE(m_overlay.calls.contains(u"toast:佩戴失败，请稍后再试"_s));
    EXPECT_EQ(service().requests(u"/api/v1/medal/wearing"_s).size(), 1);

    // An unreadable wall leaves the lists as they were.
    service().setFault(u"/api/v1/medal/wall"_s, ZlvSampleFault{200, R"({"medals": {}})"});
    ZLVMedalViewModel fresh;
    int notified = 0;
    fresh.addListener(&fresh, [&] { ++notified; });
    fresh.initData();
    ZLV_WAIT_FOR(requestsTo(u"/api/v1/medal/wall"_s) == 3, 10000);
    QTest::qWait(200);
    EXPECT_FALSE(fresh.isInit());
    EXPECT_EQ(notified, 0);
}

TEST_F(MedalPageTest, WearingEventsReachTheWallBesideOtherListeners) {
    // The native side answers the wall's channel; one stream serves everyone listening on it.
    std::unique_ptr<ZlvEventSink> &wallSink = m_nativeSink;
    ZlvEventChannel(&m_native.native, ZLVMedalPage::medalWearChannelName())
        .setStreamHandler(std::make_unique<RecordingStream>(&wallSink));
    const ZlvEventChannel channel(ZLVAppMessenger::messenger(), ZLVMedalPage::medalWearChannelName());
    QList<ZlvCodecValue> before;
    QList<ZlvCodecValue> after;
    // One listener that came before the wall and one that comes after it.
    auto first = channel.receiveBroadcastStream([&before](const ZlvCodecValue &event) { before << event; });
    ZLVMedalPage *page = openWall();
    ZLV_WAIT_FOR(page->viewModel()->isInit(), 10000);
    auto second = channel.receiveBroadcastStream([&after](const ZlvCodecValue &event) { after << event; });
    ASSERT_TRUE(wallSink);
    wallSink->success(ZlvCodecValue(std::int64_t(8)));
    for (const auto &medal : page->viewModel()->ownedMedals())
        EXPECT_EQ(medal->isWearing.value_or(false), medal->seq == 8);
    EXPECT_EQ(before.size(), 1);
    EXPECT_EQ(after.size(), 1);
    // Events that are not numbers are not for the medal pages.
    wallSink->success(ZlvCodecValue(u"5"_s));
    EXPECT_EQ(page->viewModel()->ownedMedals().back()->isWearing, true);

    // Another listener leaving keeps the stream of the wall.
    first.reset();
    second.reset();
    ASSERT_TRUE(wallSink);
    // A number that names no owned medal leaves none worn.
    wallSink->success(ZlvCodecValue(std::int32_t(99)));
    for (const auto &medal : page->viewModel()->ownedMedals())
        EXPECT_FALSE(medal->isWearing.value_or(false));
    EXPECT_EQ(before.size(), 2);
    EXPECT_EQ(after.size(), 2);
}

// A double click is one tap: an owned, unworn medal is picked and not handed over as well; a
// double click on its confirm button wears it once.
TEST_F(MedalPageTest, ADoubleClickOnAMedalIsOneTap) {
    setWall(Json::array({medalJson(1, true), medalJson(2, true)}));
    ZLVMedalPage *page = openWall();
    ZLV_WAIT_FOR(page->grid()->cellCount() == 2, 10000);
    m_posts.clear();
    // Clicked where it shows, once the grid has laid it out.
    ZLVMedalCell *cell = page->grid()->cellAt(0);
    const QPoint at = cell->mapTo(m_frame.get(), QPoint(4, 4));
    ZLV_WAIT_FOR(m_frame->childAt(at) == cell, 5000);
    // The pick rebuilds the grid; the second press meets the new cell.
    zlvDoubleClick(cell, QPoint(4, 4), [&] {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return qobject_cast<ZLVMedalCell *>(m_frame->childAt(at)); }, 5000));
    });
    ZLVMedalCell *picked = page->grid()->cellAt(0);
    EXPECT_TRUE(picked->medal()->isSelected);
    EXPECT_TRUE(m_posts.empty());

    const int shows = m_overlay.shows;
    ASSERT_TRUE(picked->confirmButton()->isVisible());
    zlvDoubleClick(picked->confirmButton());
    ZLV_WAIT_FOR(m_overlay.calls.contains(u"toast:佩戴成功"_s) && m_overlay.shows == m_overlay.hides, 10000);
    EXPECT_EQ(m_overlay.shows, shows + 1);
    EXPECT_EQ(service().requests(u"/api/v1/medal/wearing"_s).size(), 1);
    EXPECT_TRUE(m_posts.empty());
}

// A wall of 3,000 medals: cells only near the view, a tab tap answered, and the last owned medal
// reached by scrolling and picked by a tap.
TEST_F(MedalPageTest, AHugeWallMakesOnlyTheCellsNearTheView) {
    zlv::test::serveAnswer(
        service(), u"GET"_s, u"/api/v1/medal/wall"_s,
        zlv::test::hugeAnswer("medalWall",
                              [this] { return zlv::test::medalWall(service(), zlv::test::kPageCount); }),
        true);
    ZLVMedalPage *page = openWall();
    ZLVMedalGrid *grid = page->grid();
    ZLV_WAIT_FOR(grid->cellCount() == zlv::test::kPageCount, 240000);
    const auto made = [grid] {
        int shown = 0;
        for (const QWidget *cell : grid->widget()->findChildren<ZLVMedalCell *>())
            shown += cell->isHidden() ? 0 : 1;
        return shown;
    };
    // A view and a view of margin on either side, in whole rows.
    const auto bound = [grid] {
        const ZLVMedalCell *first = grid->widget()->findChild<ZLVMedalCell *>();
        const int row = (first ? first->height() : 1) + ZLVMedalGrid::kRowSpacing;
        return (3 * grid->viewport()->height() / row + 2) * grid->columnCount();
    };
    ZLV_WAIT_FOR(made() > 0, 5000);
    EXPECT_LE(made(), bound());

    // The owned half.
    tap(page->tabBar()->tab(1));
    EXPECT_EQ(page->viewModel()->tabIndex(), 1);
    ASSERT_EQ(grid->cellCount(), zlv::test::kPageCount / 2);
    QScrollBar *bar = grid->verticalScrollBar();
    const int last = zlv::test::kPageCount / 2 - 1;
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), grid->cellAt(last) != nullptr), 10000);
    ZLVMedalCell *cell = grid->cellAt(last);
    ZLV_WAIT_FOR(!cell->visibleRegion().isEmpty(), 5000);
    EXPECT_EQ(cell->medal()->name, u"阅读之星 %1"_s.arg(zlv::test::kPageCount - 1));
    EXPECT_LE(made(), bound());
    tap(cell);
    EXPECT_TRUE(cell->medal()->isSelected);
    EXPECT_TRUE(cell->confirmButton()->isVisibleTo(cell));
}
