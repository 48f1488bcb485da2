// The home screen, in process against the sample service: start-up to the first tab laid out
// beside showing an empty window, building a 1 MB tab from its request to sections laid out beside
// the bare request, painting that tab while it scrolls beside painting an empty widget of the same
// size, and the resident memory after the first tab with its pictures beside an empty window.
// Each figure is printed with its floor and the ratio after the table.
//
// `home_bench --home-screenshot=<file.png>` writes a picture of the home screen instead.
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/utils/zlvmainroutes.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvtls.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvroutes.h"
#include "sample-service/lib/zlvsampleservicescope.h"

#include "bench/zlvbenchratioreporter.h"
#include "platform/media/zlvvlcengine.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <memory>

namespace {
std::map<std::string, double> g_figures;
// Measured before any benchmark runs, so nothing else has grown the process yet.
long g_emptyWindowKb = 0;

void quietConsole(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// Made in main and gone before the application object, which its server needs.
ZlvSampleServiceScope *g_scope = nullptr;

ZlvSampleService &service() {
    return g_scope->service();
}

// The home page as the frame shows it, in a window of its own.
struct Home {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ZlvNavigator *root = nullptr;
    ZLVHomePage *page = nullptr;

    Home() {
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        root = new ZlvNavigator(window.get());
        layout->addWidget(root);
        root->setRouteTable(&ZLVRoutes::instance().routes());
        root->setHome([](QWidget *context) -> QWidget * { return new ZLVHomePage(context); });
        root->start();
        window->resize(1280, 800);
        ZlvWindow::instance().setWindow(window.get());
        window->show();
        page = qobject_cast<ZLVHomePage *>(root->currentRoute()->page());
    }
    [[nodiscard]] ZLVHomeScreenTemplate *firstTab() const {
        return window->findChild<ZLVHomeScreenTemplate *>();
    }
    bool waitForFirstTab() const {
        return QTest::qWaitFor([this] { return firstTab() && !firstTab()->sections().isEmpty(); }, 20000);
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

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// About 1 MB: the sample 推荐 tab with its blocks repeated.
ZlvJson megabyteTab() {
    ZlvJson page = service().data(QStringLiteral("home-tab-hot"));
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
        bool done = false;
        ZLVQuibNetWorkRequest::POST_RequestForResponse(
            QStringLiteral("/mkt/block/getByIndex"),
            ZlvJson{{"version", "0"}, {"blockIndex", "BENCH_MEGABYTE_PAGE"}, {"parentId", "0"}}, nullptr,
            [&done](std::optional<ZLVResponse>) { done = true; });
        if (!QTest::qWaitFor([&done] { return done; }, 20000))
            state.SkipWithError("no answer");
    }
}

void BM_MegabyteTabToSectionsLaidOut(benchmark::State &state) {
    HomeBarItem item;
    item.title = QStringLiteral("大");
    item.code = QStringLiteral("BENCH_MEGABYTE_PAGE");
    for (auto _ : state) {
        ZLVHomeScreenTemplate page(item);
        page.resize(1160, 800);
        if (!QTest::qWaitFor([&page] { return !page.sections().isEmpty(); }, 20000))
            state.SkipWithError("tab not built");
        page.layout()->activate();
        page.scrollController()->widget()->adjustSize();
        state.counters["sections"] = double(page.sections().size());
    }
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
    if (!home.waitForFirstTab() || !home.waitForPictures()) {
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
    for (auto _ : state) {
        Home home;
        if (!home.waitForFirstTab() || !home.waitForPictures())
            state.SkipWithError("first tab not shown");
        after = residentKb();
    }
    state.counters["empty_window_kb"] = double(before);
    state.counters["first_tab_kb"] = double(after);
    g_figures["rss empty window kB"] = double(before);
    g_figures["rss first tab kB"] = double(after);
}

BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTabRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteTabToSectionsLaidOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintEmptyWidget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScrollingTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    QApplication app(argc, argv);
    qInstallMessageHandler(quietConsole);
    ZlvTls::installTrustedCa();
    ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
    ZlvSampleServiceScope scope;
    g_scope = &scope;
    if (!service().port())
        return 1;
    ZLVMainRoutes::instancePluginRoutes();
    const ZlvJson big = megabyteTab();
    service().addFirstBaseRoute(
        QStringLiteral("/mkt/block/getByIndex"), [big](const ZlvSampleRequest &request) {
            if (request.json.is_object() && request.json.value("blockIndex", "") == "BENCH_MEGABYTE_PAGE")
                return big;
            return service().data(request.json.is_object() &&
                                          request.json.value("blockIndex", "") == "APP_HOT_PROGRAM"
                                      ? QStringLiteral("home-tab-hot")
                                      : QStringLiteral("mkt-block-getbyindex"));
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
        g_emptyWindowKb = residentKb();
    }
    benchmark::Initialize(&argc, argv);
    ZlvBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_paintHome.reset();
    reporter.printRatio("start-up to the first tab", "BM_StartupToFirstTab", "BM_EmptyWindowShown");
    reporter.printRatio("1 MB tab to sections laid out", "BM_MegabyteTabToSectionsLaidOut",
                        "BM_BareTabRequest");
    reporter.printRatio("paint per frame while scrolling", "BM_PaintScrollingTab", "BM_PaintEmptyWidget");
    ZlvBenchRatioReporter::printRatio("resident memory after the first tab", g_figures["rss first tab kB"],
                                      g_figures["rss empty window kB"], "empty window", " kB");
    benchmark::Shutdown();
    return 0;
}
