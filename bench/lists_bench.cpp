// Ten pages given a list of 100,000 entries (the label filter twice: its cards, and one label row;
// a home tab's between its sections; a banner's among its entries), each page in a process of its
// own against the sample service on its own thread: the longest turn of the event loop while the
// page takes the answer and makes its list (aim 16 ms) beside the bare parse of the same answer
// (its floor), and the resident memory (and the heap in use) the page adds beside the same page
// given 100 entries and beside the bare parse.
//
// `lists_bench --probe=<page> --count=<n> [--parse]` is one such process; it prints one line
// "longest <ms> rss <kB> heap <kB>".
#include "account/mine/ui/zlvzelvocoinstaskcenterpage.h"
#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"
#include "app/pages/art/ui/zlvarttrainingallselectedpage.h"
#include "app/pages/art/ui/zlvarttrainingpage.h"
#include "app/pages/art/ui/zlvarttrainingsearchpage.h"
#include "app/pages/filterpage/ui/zlvfiltergridview.h"
#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"
#include "app/pages/filterpage/ui/zlvfilterlabelselector.h"
#include "app/pages/filterpage/ui/zlvfilterpage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"
#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "app/pages/search/ui/zlvsearchpage.h"
#include "network/core/zlvanswer.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "sections/core/uisection/zlvsectionprogrammegridbase.h"
#include "tests/support/zlvhugeanswer.h"
#include "video/pages/videodetailpage.h"
#include "video/pages/videodetailrightframe.h"
#include "video/pages/videodetailstate.h"
#include "video/pages/videodetailvm.h"
#include "video/zelvovideoroute.h"

#include "bench/zlvbenchconsole.h"
#include "bench/zlvbenchmemory.h"
#include "bench/zlvbenchservicethread.h"
#include "bench/zlvbenchstallwatch.h"
#include "bench/zlvbenchwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest/QTest>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

namespace {
// The parent allows each probe 60 seconds more than this, 180 in all, so a probe whose list never
// comes can still report that and leave with its own exit code before it is given up on.
constexpr int kWaitMs = 120000;
// Used on both sides of the mall banner case: the long answer is built for this position, and the
// handler compares each request's recPosition with it. The two must stay the same value, or the
// banner would be given something other than the long list.
const std::string kMallBannerPosition = "2c775d642576464a8c819a0c2fcd55b6";

// What a page is answered with, and how it is opened and known to hold its whole list.
struct PageCase {
    const char *name;
    // Runs on the service, before the page is opened. The order of the pairs matters where `serve`
    // is set, since it receives the bodies in this same order.
    std::function<std::vector<std::pair<QString, ZlvJson>>(const ZlvSampleService &, int count)> answers;
    // Null means the page is not built directly: the probe then pushes the named player route
    // instead.
    std::function<QWidget *(QWidget *context)> open;
    // Polled until it is true or the wait runs out, so it must answer false, not fail, while the
    // page or its parts are not there yet. It runs on the thread whose turns are measured and so
    // has to stay cheap. It is handed the pushed route, which `as` unwraps.
    std::function<bool(QWidget *page, int count)> loaded;
    // The arguments of the route `open` is pushed with.
    ZlvRouteArguments arguments = {};
    // How the service gives the answers (each answer's body, in order), when not as the override
    // of its path for every request.
    std::function<void(ZlvSampleService &, const std::vector<QByteArray> &bodies)> serve = nullptr;
};

// Takes either a route or the page itself. For a route only its page is tried, so a route holding
// another type of page gives null, as does a null pointer.
template <typename Page> Page *as(QWidget *page) {
    if (auto *route = qobject_cast<ZlvRoute *>(page))
        return qobject_cast<Page *>(route->page());
    return qobject_cast<Page *>(page);
}

// The table is built once, and its order is the order of the printed rows. Each name doubles as
// the value of --probe and is matched whole, spaces included, so it must be unique.
const std::vector<PageCase> &pages() {
    using namespace zlv::test;
    static const std::vector<PageCase> all = {
        {"video detail",
         [](const ZlvSampleService &service, int count) {
             // One list answers both paths, so its JSON is built once, but each path gets its own
             // body and the bare parse reads both.
             const ZlvJson videos = programmeVideos(service, count);
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/common/queryResItems"), videos},
                 {QStringLiteral("/common/copyright/watchEveryDay"), videos}};
         },
         nullptr,
         [](QWidget *page, int count) {
             auto *detail = as<VideoDetailPage>(page);
             VideoDetailState *state = detail ? detail->state() : nullptr;
             const auto works = state ? state->viewModel().notifier().selectedWorks().value() : nullptr;
             // The view model must hold the works and the frame must show them. The frame's list
             // has to be strictly longer than the works, because it holds entries besides them:
             // with 100 works, 100 entries are not yet enough.
             return state && state->rightFrame() && works && int(works->size()) == count &&
                    state->rightFrame()->entryList()->count() > count;
         }},
        {"coins task centre",
         [](const ZlvSampleService &service, int count) {
             // Both answers grow with `count`, so this page takes two long lists, and its floor is
             // the parse of the two together.
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/api/v1/task/center"), coinTasks(service, count)},
                 {QStringLiteral("/api/v1/task/signin"), signinDays(count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVZelvoCoinsTaskCenterPage(context); },
         [](QWidget *page, int count) {
             auto *coins = as<ZLVZelvoCoinsTaskCenterPage>(page);
             // Both lists must have arrived, in whichever order they come, and the row list must
             // exist as a widget; a filled view model alone does not pass.
             return coins && int(coins->viewModel()->taskList().size()) == count &&
                    int(coins->viewModel()->signinItems().size()) == count &&
                    coins->findChild<ZlvVirtualList *>(QStringLiteral("coinsTaskRows"));
         }},
        {"search",
         [](const ZlvSampleService &, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/search/global/search"), searchResult(count, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVSearchPage(context); },
         [](QWidget *page, int count) {
             auto *search = as<ZLVSearchPage>(page);
             return search && search->programList()->count() == count;
         }},
        {"label filter",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/api/v1/layout/albumcards/bylabel"), filterCards(service, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVFilterPage(context); },
         [](QWidget *page, int count) {
             auto *filter = as<ZLVFilterPage>(page);
             // The grid view is tested for null first, so a poll that comes before it exists just
             // counts as not loaded.
             return filter && filter->gridView() && filter->gridView()->grid()->count() == count;
         }},
        {"label row",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/api/v1/video/labels"), filterLabels(service, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVFilterPage(context); },
         [](QWidget *page, int count) {
             // The group of `count` labels is the one expanded at the start: its row shows, measured.
             auto *filter = as<ZLVFilterPage>(page);
             if (!filter)
                 return false;
             // The selector can hold a row for each of several groups, so the wanted one is picked
             // by its length. It also has to be visible and measured, which keeps the wait going
             // until the cost of laying out the long row has been paid.
             for (ZLVFilterLabelRow *row : filter->labelSelector()->findChildren<ZLVFilterLabelRow *>())
                 if (row->isVisible() && row->count() == count && row->isMeasured())
                     return true;
             return false;
         },
         ZlvJson{{"label", "cartoon"}}},
        {"mall",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/mer/mall/getChantCategoryList"), mallCategories(service, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVMallHomePage(context); },
         [](QWidget *page, int count) {
             auto *mall = as<ZLVMallHomePage>(page);
             // The row has one tab more than the answer has categories: 100 categories make 101
             // tabs, and 100,000 make 100,001.
             return mall && mall->tabRow() && mall->tabRow()->count() == count + 1;
         }},
        {"art panel",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/art/orgSearchPage/categoryFirstList"), artCategories(service, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVArtTrainingSearchPage(context); },
         [](QWidget *page, int count) {
             auto *art = as<ZLVArtTrainingSearchPage>(page);
             return art && art->panel()->entryList()->count() == count;
         }},
        {"home sections",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/mkt/block/getByIndex"), homeSections(service, count)}};
         },
         [](QWidget *context) -> QWidget * {
             // The answer is set for the path as a whole, whatever code the request carries, so
             // the code here only has to name a tab and need not exist in the sample data.
             HomeBarItem item;
             item.title = QStringLiteral("长");
             item.code = QStringLiteral("BENCH_HOME_SECTIONS");
             return new ZLVHomeScreenTemplate(item, context);
         },
         [](QWidget *page, int count) {
             auto *home = as<ZLVHomeScreenTemplate>(page);
             // The tab adds its sections in steps, so the grid is looked for only once the last of
             // them is in.
             if (!home || !home->isComplete())
                 return false;
             for (ZLVSectionView *view : home->sectionViews()) {
                 auto *grid = qobject_cast<ZLVSectionProgrammeGridBase *>(view);
                 // The grid is recognised by its template key, and the first match decides. Its
                 // expected size comes from homeSectionsGridCount, as the grid's share of the
                 // answer need not equal `count`.
                 if (grid && grid->viewModel()->templateKey() == QLatin1String(kHomeSectionsGrid))
                     return int(grid->viewModel()->items().size()) == homeSectionsGridCount(count);
             }
             return false;
         }},
        {"art banner",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/art/homePage/getBannerContent"), artBanners(service, count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVArtTrainingPage(context); },
         [](QWidget *page, int count) {
             auto *art = as<ZLVArtTrainingPage>(page);
             auto *banner = art ? art->findChild<ZLVGlobalSectionTemplateBanner *>() : nullptr;
             // A full view model is not enough: the visible region is empty while the widget is
             // hidden or wholly clipped by its parents, so this also waits until the banner can
             // really be painted.
             return banner && banner->sectionViewModel()->itemCount() == count &&
                    !banner->visibleRegion().isEmpty();
         }},
        {"mall banner positions",
         [](const ZlvSampleService &service, int count) {
             return std::vector<std::pair<QString, ZlvJson>>{
                 {QStringLiteral("/mkt/getRecObjectList"),
                  mallPositionEntries(service, QString::fromStdString(kMallBannerPosition), count)}};
         },
         [](QWidget *context) -> QWidget * { return new ZLVMallHomePage(context); },
         [](QWidget *page, int count) {
             auto *mall = as<ZLVMallHomePage>(page);
             auto *recommend = mall ? mall->findChild<ZLVMallHomeRecommendPage *>() : nullptr;
             ZLVMallBannerWidget *banner = recommend ? recommend->banner() : nullptr;
             return banner && int(banner->viewModel()->items().size()) == count &&
                    !banner->visibleRegion().isEmpty();
         },
         {},
         // The banner's position answers the long list, the five others their sample entries (six
         // such answers at once would not all come within the request time-out).
         [](ZlvSampleService &service, const std::vector<QByteArray> &bodies) {
             const ZlvJson sample = service.data(QStringLiteral("mall-recommend-positions"));
             // The handler outlives this call, so it captures copies and not the caller's vector.
             // Copying a QByteArray shares its data, so the long body is not held twice.
             const QByteArray banner = bodies.front();
             service.addPlainRoute(QStringLiteral("POST"), QStringLiteral("/mkt/getRecObjectList"),
                                   [sample, banner](const ZlvSampleRequest &request) {
                                       const std::string code = request.json.value("recPosition", "");
                                       // The long body goes out as the bytes already dumped, so it
                                       // is not serialised again for each request. Other positions
                                       // are wrapped from the sample, and a position the sample
                                       // lacks gets an empty object.
                                       if (code == kMallBannerPosition)
                                           return ZlvSampleReply::bytes(
                                               banner, QByteArrayLiteral("application/json"));
                                       return ZlvSampleReply::envelope(sample.value(code, ZlvJson::object()));
                                   });
         }},
    };
    return all;
}

// One page in this process: prints "longest <ms> rss <kB>".
int probe(const PageCase &page, int count, bool parseOnly) {
    // Declared first so that it is destroyed last: the window and its pages go while the service
    // is still there.
    ZlvBenchServiceThread serviceThread;
    if (!serviceThread.isListening())
        return 1;
    std::vector<QByteArray> bodies;
    serviceThread.run([&](ZlvSampleService &service) {
        for (auto &[path, answer] : page.answers(service, count)) {
            bodies.push_back(QByteArray::fromStdString(answer.dump()));
            // The override carries status 200, so to the page it is an ordinary answer. It holds
            // the finished bytes, which keeps building and dumping the list out of the measured
            // time.
            if (!page.serve)
                service.setFault(path, ZlvSampleFault{200, bodies.back(), 0, false});
        }
        // Called after the loop, when the bodies are complete.
        if (page.serve)
            page.serve(service, bodies);
    });
    // Set before a page is pushed, since a page may read the token as soon as it is built.
    ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    ZlvBenchWindow frame;
    ZlvNavigator *root = frame.navigator();
    QWidget &window = *frame.window();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // Lets the empty window finish its own first layout and painting, so that work falls into the
    // baseline and not into the page's figures.
    QTest::qWait(200);
    // Building and dumping the answers leaves freed memory in the allocator. Unless it goes back
    // to the system, the page could reuse it without the resident size growing, and its cost would
    // look too small. The baselines are read after this, with the bodies already in memory, so the
    // bodies cancel out.
    malloc_trim(0);
    const long before = ZlvBenchMemory::residentKb();
    const long heapBefore = ZlvBenchMemory::heapInUseKb();
    // The line must keep the six words runProbe looks for, for example "longest 12.5 rss 2048 heap
    // 1024". Both memory figures are growth since the baselines, in kB.
    const auto print = [&](double longestMs) {
        // The heap in use is what the page keeps; the resident memory also holds what the
        // allocator kept of the peak while the answer was read.
        const long resident = ZlvBenchMemory::residentKb() - before;
        std::cout << "longest " << longestMs << " rss " << resident << " heap "
                  << ZlvBenchMemory::heapInUseKb() - heapBefore << std::endl;
    };

    // Branches off only after the baselines are taken, so the floor and the page are measured from
    // the same starting state.
    if (parseOnly) {
        // The floor: the same answers read as the pipeline reads them, kept as the page keeps its
        // records.
        std::vector<ZLVAnswer> parsed;
        QElapsedTimer clock;
        clock.start();
        for (const QByteArray &body : bodies)
            parsed.push_back(ZLVAnswer::read(200, QByteArrayLiteral("application/json"), body));
        // The time is the sum over all the answers. It is read before `print` looks at the memory,
        // and `parsed` is still alive then, so the records count in both memory figures.
        print(double(clock.nsecsElapsed()) / 1e6);
        return 0;
    }
    // Started just before the push, so building the page counts as a turn while the window's
    // start-up does not.
    ZlvBenchStallWatch watch;
    watch.start();
    ZlvRoute *route =
        page.open ? root->push(page.open, ZlvRouteSettings{QString(), page.arguments})
                  : root->pushNamed(QStringLiteral("tv/tvPlayer"), ZlvJson{{"videoId", "v-bear-2025-01"}});
    QWidget *shown = route;
    // The wait runs the event loop on this thread, which is what lets the answer arrive and the
    // list get built.
    if (!QTest::qWaitFor([&] { return page.loaded(shown, count); }, kWaitMs)) {
        // Goes to the error stream, because standard output is read by the parent for the figures.
        std::cerr << page.name << ": the list did not come\n";
        return 1;
    }
    // And a while after, as it lays out and paints.
    QTest::qWait(500);
    // The route is still on the navigator here, so the memory is read with the page and its list
    // alive.
    print(watch.longestMs());
    return 0;
}

// The -1 values stay when a probe fails, runs out of time or prints no figures, and are printed in
// the table as they are.
struct Figures {
    double longestMs = -1;
    long rssKb = -1;
    long heapKb = -1;
};

// Starts this same program again as a probe. A new process for each figure keeps the heap, caches
// and singletons filled by one page from changing the result of the next.
Figures runProbe(const QString &self, const char *name, int count, bool parseOnly) {
    QProcess process;
    // Each argument is passed as it is, with no shell between, so a name with a space such as
    // "video detail" needs no quoting.
    QStringList arguments{QStringLiteral("--probe=") + QString::fromUtf8(name),
                          QStringLiteral("--count=") + QString::number(count)};
    if (parseOnly)
        arguments << QStringLiteral("--parse");
    // The probe's error messages go straight to the console, while its standard output stays
    // captured for the parsing below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self, arguments);
    if (!process.waitForFinished(kWaitMs + 60000) || process.exitCode() != 0)
        return {};
    Figures figures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        // Other output may stand on the same stream, so only a line of this exact shape is taken.
        // "longest 12.5 rss 2048 heap 1024" splits into six words, with the numbers at 1, 3 and 5.
        if (words.size() == 6 && words[0] == "longest") {
            figures.longestMs = words[1].toDouble();
            figures.rssKb = words[3].toLong();
            figures.heapKb = words[5].toLong();
        }
    }
    return figures;
}
} // namespace

int main(int argc, char **argv) {
    // Has to be set before the application object is made, because Qt picks its platform plugin
    // then. A value already in the environment is kept, so the pages can be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZlvBenchConsole::install();
    QString probeName;
    int count = zlv::test::kHugeCount;
    bool parseOnly = false;
    // Qt has already taken its own options out of this list. Everything after the first equals
    // sign is the value, so "--count=100" gives 100.
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QStringLiteral("--probe=")))
            probeName = argument.section(u'=', 1);
        else if (argument.startsWith(QStringLiteral("--count=")))
            count = argument.section(u'=', 1).toInt();
        else if (argument == QStringLiteral("--parse"))
            parseOnly = true;
    }
    if (!probeName.isEmpty()) {
        // Only a probe opens pages and talks to the service, so the parent skips this set-up.
        // VLC's dummy audio output lets the video page play without a sound device.
        ZlvTls::installTrustedCa();
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        (void)ZELVOVideoRoute::instance();
        for (const PageCase &page : pages())
            if (probeName == QString::fromUtf8(page.name))
                return probe(page, count, parseOnly);
        // An unknown page name has its own exit code, apart from the 1 of a probe that could not
        // finish.
        return 2;
    }

    // The full path, so the probes start whatever the working directory is.
    const QString self = QCoreApplication::applicationFilePath();
    std::cout
        << "page | longest turn while the 100,000-entry answer comes (aim 16 ms) | floor: its bare parse"
           " | MB added at 100,000 entries | at 100 | bare parse (resident; heap in use)\n";
    for (const PageCase &page : pages()) {
        // The three probes of a page run one after another, so they do not compete for the
        // processor. The run with 100 entries shows what the page costs by itself; what the long
        // run adds beyond it is due to the list.
        const Figures huge = runProbe(self, page.name, zlv::test::kHugeCount, false);
        const Figures small = runProbe(self, page.name, 100, false);
        const Figures parse = runProbe(self, page.name, zlv::test::kHugeCount, true);
        // The ratio is the page's longest turn over the floor: 24 ms over a parse of 12 ms prints
        // 2x. Without a positive floor, as when the parse probe failed and left -1, it prints 0x
        // and does not divide.
        std::cout << page.name << " | " << huge.longestMs << " ms | floor " << parse.longestMs << " ms ("
                  << (parse.longestMs > 0 ? huge.longestMs / parse.longestMs : 0) << "x) | "
                  << ZlvBenchMemory::megabytes(huge.rssKb) << " MB; heap "
                  << ZlvBenchMemory::megabytes(huge.heapKb) << " MB | "
                  << ZlvBenchMemory::megabytes(small.rssKb) << " MB; heap "
                  << ZlvBenchMemory::megabytes(small.heapKb) << " MB | "
                  << ZlvBenchMemory::megabytes(parse.rssKb) << " MB; heap "
                  << ZlvBenchMemory::megabytes(parse.heapKb) << " MB" << std::endl;
    }
    return 0;
}
