// The home screen, in process against the sample service: start-up to the first tab laid out
// beside showing an empty window; a 1 MB tab from its request to the first screen laid out beside
// the bare request, the time to its whole list and the longest stall of the event loop while the
// list builds; painting the first tab while it scrolls beside painting an empty widget of the
// same size; and the resident memory after the first tab with its pictures, and with its top video
// playing, beside an empty window, with where it goes. Each figure is printed with its floor and
// the ratio after the table.
//
// `home_bench --home-screenshot=<file.png>` writes a picture of the home screen instead.
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/utils/zlvmainroutes.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvtls.h"
#include "platform/ui/zlvimagecache.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvglobaltopvideowidget.h"

#include "bench/zlvbenchconsole.h"
#include "bench/zlvbenchmemory.h"
#include "bench/zlvbenchratioreporter.h"
#include "bench/zlvbenchservicethread.h"
#include "bench/zlvbenchstallwatch.h"
#include "bench/zlvbenchwindow.h"
#include "platform/media/zlvvlcengine.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <malloc.h>
#include <map>
#include <memory>

namespace {
std::map<std::string, double> g_figures;
// Measured before any benchmark runs, so nothing else has grown the process yet.
long g_emptyWindowKb = 0;

// Runs the event loop until `signal` of `sender` fires or `timeoutMs` pass (no polling sleeps, so
// the figures are not rounded up to a poll). False on the time-out.
template <typename Sender, typename Signal>
bool runUntil(const Sender *sender, Signal signal, int timeoutMs = 20000) {
    QEventLoop loop;
    bool fired = false;
    const auto connection = QObject::connect(sender, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return fired;
}

// What the event loop was busy with during its longest stalls: every event delivered from the
// loop itself (not from inside another event) is noted while recording, and a stall seen by the
// stall watch keeps the notes of its gap.
class TurnLog {
public:
    struct Delivery {
        double ms;
        std::string what;
    };
    struct Stall {
        double ms;
        std::vector<Delivery> deliveries;
    };
    static TurnLog &instance() {
        static TurnLog log;
        return log;
    }
    bool recording = false;
    int depth = 0;
    std::map<std::string, double> paints;
    std::map<std::string, int> paintCounts;

    // What a delivery is, taken before it runs (the receiver may be gone after).
    struct Receiver {
        const char *className;
        QString name;
        const char *parentClassName;
        int eventType;
    };
    static Receiver receiverOf(const QObject *receiver, const QEvent *event) {
        const QObject *parent = receiver->parent();
        return {receiver->metaObject()->className(), receiver->objectName(),
                parent ? parent->metaObject()->className() : nullptr, int(event->type())};
    }
    void add(double ms, const Receiver &receiver) {
        if (!recording || ms < 0.5) {
            paints.clear();
            paintCounts.clear();
            return;
        }
        std::string what = receiver.className;
        if (!receiver.name.isEmpty())
            what += " \"" + receiver.name.toStdString() + '"';
        if (receiver.parentClassName)
            what += std::string(" in ") + receiver.parentClassName;
        what += ", event " + std::to_string(receiver.eventType);
        if (!paints.empty()) {
            what += " [paint:";
            for (const auto &[name, paintMs] : paints)
                if (paintMs > 0.3)
                    what +=
                        " " + name + "=" + std::to_string(paintMs) + "x" + std::to_string(paintCounts[name]);
            what += "]";
        }
        paints.clear();
        paintCounts.clear();
        m_gap.push_back({ms, std::move(what)});
    }
    // A turn of the stall watch: the gap before it was `ms` long.
    void tick(double ms) {
        if (recording && ms > 16)
            m_stalls.push_back({ms, std::move(m_gap)});
        m_gap.clear();
    }
    void print() const {
        std::vector<Stall> sorted = m_stalls;
        std::sort(sorted.begin(), sorted.end(), [](const Stall &a, const Stall &b) { return a.ms > b.ms; });
        std::cout << "stalls over 16 ms while the 1 MB tab built its list: " << sorted.size() << '\n';
        for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 6); ++i) {
            std::vector<Delivery> deliveries = sorted[i].deliveries;
            std::sort(deliveries.begin(), deliveries.end(),
                      [](const Delivery &a, const Delivery &b) { return a.ms > b.ms; });
            double sum = 0;
            for (const Delivery &d : deliveries)
                sum += d.ms;
            std::cout << "  " << sorted[i].ms << " ms: " << deliveries.size() << " events over 0.5 ms, "
                      << sum << " ms in all\n";
            for (std::size_t j = 0; j < std::min<std::size_t>(deliveries.size(), 5); ++j)
                std::cout << "    " << deliveries[j].ms << " ms  " << deliveries[j].what << '\n';
        }
    }

private:
    std::vector<Delivery> m_gap;
    std::vector<Stall> m_stalls;
};

class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        TurnLog &log = TurnLog::instance();
        // Only the UI thread's loop is watched; the network and the service have threads of their own.
        if (!log.recording || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (log.depth > 0) {
            if (event->type() != QEvent::Paint)
                return QApplication::notify(receiver, event);
            const char *name = receiver->metaObject()->className();
            QElapsedTimer paint;
            paint.start();
            const bool painted = QApplication::notify(receiver, event);
            log.paints[name] += double(paint.nsecsElapsed()) / 1e6;
            ++log.paintCounts[name];
            return painted;
        }
        const TurnLog::Receiver what = TurnLog::receiverOf(receiver, event);
        QElapsedTimer clock;
        clock.start();
        ++log.depth;
        const bool done = QApplication::notify(receiver, event);
        --log.depth;
        log.add(double(clock.nsecsElapsed()) / 1e6, what);
        return done;
    }
};

// The stall watch that notes every turn in the turn log.
class StallWatch final {
public:
    void start() { m_watch.start(); }
    [[nodiscard]] double longestMs() const { return m_watch.longestMs(); }

private:
    ZlvBenchStallWatch m_watch{[](double gapMs) { TurnLog::instance().tick(gapMs); }};
};

// The home page as the frame shows it, in a window of its own.
struct Home {
    ZlvBenchWindow frame{[](QWidget *context) -> QWidget * { return new ZLVHomePage(context); }};
    QWidget *window = frame.window();
    ZLVHomePage *page = nullptr;

    Home() {
        ZlvWindow::instance().setWindow(window);
        window->show();
        page = qobject_cast<ZLVHomePage *>(frame.navigator()->currentRoute()->page());
    }
    [[nodiscard]] ZLVHomeScreenTemplate *firstTab() const {
        return window->findChild<ZLVHomeScreenTemplate *>();
    }
    bool waitForFirstTab() const {
        return QTest::qWaitFor([this] { return firstTab() && !firstTab()->sections().isEmpty(); }, 20000);
    }
    bool waitForWholeFirstTab() const {
        return QTest::qWaitFor([this] { return firstTab() && firstTab()->isComplete(); }, 20000);
    }
    bool waitForPictures() const {
        return QTest::qWaitFor(
            [this] {
                for (const auto *image : window->findChildren<ZlvNetworkImage *>()) {
                    if (image->isVisible() && image->state() == ZlvNetworkImage::State::loading)
                        return false;
                }
                return true;
            },
            20000);
    }
};

std::vector<std::pair<std::string, ZlvBenchMemory::Breakdown>> g_breakdowns;

void printBreakdowns() {
    for (const auto &[when, rows] : g_breakdowns)
        ZlvBenchMemory::print(when, rows);
}

// About 1 MB: the sample 推荐 tab with its blocks repeated.
ZlvJson megabyteTab(const ZlvSampleService &service) {
    ZlvJson page = service.data(QStringLiteral("home-tab-hot"));
    const ZlvJson blocks = page["children"];
    ZlvJson children = ZlvJson::array();
    while (ZlvJson{{"children", children}}.dump().size() < 1024 * 1024) {
        for (ZlvJson block : blocks) {
            if (block["blockIndex"] == "APP_PROGRAM_TOP")
                continue; // one player is enough
            children.push_back(std::move(block));
        }
    }
    page["children"] = children;
    page["blockIndex"] = "BENCH_MEGABYTE_PAGE";
    return page;
}

void BM_EmptyWindowShown(benchmark::State &state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            state.SkipWithError("window not exposed");
        QCoreApplication::processEvents();
    }
}

void BM_StartupToFirstTab(benchmark::State &state) {
    for (auto _ : state) {
        Home home;
        if (!home.waitForFirstTab())
            state.SkipWithError("first tab not shown");
    }
}

void BM_BareTabRequest(benchmark::State &state) {
    for (auto _ : state) {
        QEventLoop loop;
        bool done = false;
        ZLVQuibNetWorkRequest::POST_RequestForResponse(
            QStringLiteral("/mkt/block/getByIndex"),
            ZlvJson{{"version", "0"}, {"blockIndex", "BENCH_MEGABYTE_PAGE"}, {"parentId", "0"}}, nullptr,
            [&](std::optional<ZLVResponse>) {
                done = true;
                loop.quit();
            });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!done)
            state.SkipWithError("no answer");
    }
}

// The 1 MB tab's page in a shown window of the tab pane's size, made once, as the home screen
// holds its tab pages; waits until its first entries are there.
std::unique_ptr<ZLVHomeScreenTemplate> openMegabyteTab(benchmark::State &state) {
    static QWidget *const host = [] {
        auto *window = new QWidget;
        new QVBoxLayout(window);
        window->layout()->setContentsMargins(0, 0, 0, 0);
        window->resize(1160, 800);
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
        return window;
    }();
    HomeBarItem item;
    item.title = QStringLiteral("大");
    item.code = QStringLiteral("BENCH_MEGABYTE_PAGE");
    auto page = std::make_unique<ZLVHomeScreenTemplate>(item, host);
    host->layout()->addWidget(page.get());
    page->show();
    if (!runUntil(page.get(), &ZLVHomeScreenTemplate::sectionsAdded))
        state.SkipWithError("tab not built");
    return page;
}

void layOut(ZLVHomeScreenTemplate &page) {
    page.parentWidget()->layout()->activate();
    page.layout()->activate();
    page.scrollController()->widget()->layout()->activate();
}

void BM_MegabyteTabToFirstScreen(benchmark::State &state) {
    for (auto _ : state) {
        auto page = openMegabyteTab(state);
        layOut(*page);
        state.PauseTiming();
        state.counters["first_screen_entries"] = double(page->sections().size());
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The longest stall of each build of the whole list, and of each build watched from its request.
std::vector<double> g_stallsMs;
std::vector<double> g_answerStallsMs;

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_MegabyteTabToWholeList(benchmark::State &state) {
    StallWatch watch;
    double longest = 0;
    double response = 0;
    for (auto _ : state) {
        // The turn that reads the answer (the server's reply, the parse, the first screen) is
        // measured apart from the building that follows.
        auto page = openMegabyteTab(state);
        watch.start();
        TurnLog::instance().recording = true;
        if (!page->isComplete() && !runUntil(page.get(), &ZLVHomeScreenTemplate::completed))
            state.SkipWithError("tab not completed");
        layOut(*page);
        TurnLog::instance().recording = false;
        longest = std::max(longest, watch.longestMs());
        g_stallsMs.push_back(watch.longestMs());
        state.PauseTiming();
        state.counters["entries"] = double(page->sections().size());
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // The same build once more, watched from before the request, for the turn of the answer.
    {
        StallWatch whole;
        whole.start();
        const auto page = openMegabyteTab(state);
        if (!page->isComplete())
            (void)runUntil(page.get(), &ZLVHomeScreenTemplate::completed);
        response = whole.longestMs();
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["answer_turn_ms"] = response;
    g_answerStallsMs.push_back(response);
}

void BM_PaintEmptyWidget(benchmark::State &state) {
    QWidget widget;
    widget.resize(1160, 800);
    QImage frame(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// Kept across the runs of the paint benchmark, released in main before the application goes.
std::unique_ptr<Home> g_paintHome;

void BM_PaintScrollingTab(benchmark::State &state) {
    if (!g_paintHome)
        g_paintHome = std::make_unique<Home>();
    Home &home = *g_paintHome;
    if (!home.waitForWholeFirstTab() || !home.waitForPictures()) {
        state.SkipWithError("first tab not shown");
        return;
    }
    ZLVHomeScreenTemplate *tab = home.firstTab();
    QScrollBar *bar = tab->scrollController()->verticalScrollBar();
    QImage frame(tab->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 40) % std::max(1, bar->maximum()));
        tab->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_ResidentMemory(benchmark::State &state) {
    const long before = g_emptyWindowKb;
    long after = 0;
    long playing = 0;
    for (auto _ : state) {
        Home home;
        if (!home.waitForWholeFirstTab() || !home.waitForPictures())
            state.SkipWithError("first tab not shown");
        QTest::qWait(500); // the pictures' fade-in
        after = ZlvBenchMemory::residentKb();
        g_breakdowns.emplace_back(
            "after the first tab with its pictures",
            ZlvBenchMemory::breakdown(long(ZlvImageCache::instance().totalCost() / 1024)));
        const auto *video = home.window->findChild<ZLVGlobalTopVideoWidget *>();
        if (video && QTest::qWaitFor([video] { return video->isPlaying(); }, 10000)) {
            QTest::qWait(2000); // a few seconds of frames
            playing = ZlvBenchMemory::residentKb();
            g_breakdowns.emplace_back(
                "with the top video playing",
                ZlvBenchMemory::breakdown(long(ZlvImageCache::instance().totalCost() / 1024)));
        }
    }
    state.counters["empty_window_kb"] = double(before);
    state.counters["first_tab_kb"] = double(after);
    state.counters["video_playing_kb"] = double(playing);
    g_figures["rss empty window kB"] = double(before);
    g_figures["rss first tab kB"] = double(after);
    g_figures["rss video playing kB"] = double(playing);
}

// Memory first, before any other benchmark has grown the process. The machine is shared: each
// timing is the median of five repetitions.
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToFirstTab)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareTabRequest)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MegabyteTabToFirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MegabyteTabToWholeList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintEmptyWidget)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintScrollingTab)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int screenshot(const QString &path) {
    Home home;
    if (!home.waitForFirstTab() || !home.waitForPictures())
        return 1;
    QTest::qWait(500); // the pictures' fade-in
    return home.window->grab().save(path) ? 0 : 1;
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    ZlvBenchConsole::install(ZlvBenchConsole::Shown::warningsAndErrors);
    ZlvTls::installTrustedCa();
    ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
    // On a thread of its own, as the real service is on a machine of its own; gone before the
    // application object, which its server needs.
    ZlvBenchServiceThread serviceThread;
    if (!serviceThread.isListening())
        return 1;
    ZLVMainRoutes::instancePluginRoutes();
    serviceThread.run([](ZlvSampleService &service) {
        service.addFirstBaseRoute(
            QStringLiteral("/mkt/block/getByIndex"), [&service](const ZlvSampleRequest &request) {
                // Made at its first request, so the memory figures before it do not hold it.
                static const ZlvJson big = megabyteTab(service);
                if (request.json.is_object() && request.json.value("blockIndex", "") == "BENCH_MEGABYTE_PAGE")
                    return big;
                return service.data(request.json.is_object() &&
                                            request.json.value("blockIndex", "") == "APP_HOT_PROGRAM"
                                        ? QStringLiteral("home-tab-hot")
                                        : QStringLiteral("mkt-block-getbyindex"));
            });
    });
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QStringLiteral("--home-screenshot=")))
            return screenshot(arg.section(u'=', 1));
    }
    {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        g_emptyWindowKb = ZlvBenchMemory::residentKb();
        g_breakdowns.emplace_back("with an empty window", ZlvBenchMemory::breakdown(long(
                                                              ZlvImageCache::instance().totalCost() / 1024)));
    }
    benchmark::Initialize(&argc, argv);
    ZlvBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_paintHome.reset();
    reporter.printRatio("start-up to the first tab", "BM_StartupToFirstTab", "BM_EmptyWindowShown");
    reporter.printRatio("1 MB tab to the first screen laid out", "BM_MegabyteTabToFirstScreen",
                        "BM_BareTabRequest");
    reporter.printRatio("1 MB tab to the whole list built", "BM_MegabyteTabToWholeList", "BM_BareTabRequest");
    if (!g_stallsMs.empty())
        std::cout
            << "longest event-loop stall while the 1 MB tab builds: median " << median(g_stallsMs)
            << " ms, worst " << *std::max_element(g_stallsMs.begin(), g_stallsMs.end()) << " ms of "
            << g_stallsMs.size()
            << " builds (aim 16 ms); from the request on, the turn that reads the answer included: median "
            << median(g_answerStallsMs) << " ms\n";
    TurnLog::instance().print();
    reporter.printRatio("paint per frame while scrolling", "BM_PaintScrollingTab", "BM_PaintEmptyWidget");
    ZlvBenchRatioReporter::printRatio("resident memory after the first tab", g_figures["rss first tab kB"],
                                      g_figures["rss empty window kB"], "empty window", " kB");
    ZlvBenchRatioReporter::printRatio("resident memory with the top video playing",
                                      g_figures["rss video playing kB"], g_figures["rss empty window kB"],
                                      "empty window", " kB");
    if (g_figures["rss first tab kB"] > 0)
        std::cout << "first tab above the empty window: "
                  << (g_figures["rss first tab kB"] - g_figures["rss empty window kB"]) / 1024
                  << " MB; with the top video playing: "
                  << (g_figures["rss video playing kB"] - g_figures["rss empty window kB"]) / 1024
                  << " MB (aim 80 MB)\n";
    printBreakdowns();
    benchmark::Shutdown();
    return 0;
}
