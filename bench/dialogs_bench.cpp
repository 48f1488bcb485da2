// Memory over loops of ordinary use on the home screen, each loop in a process of its own at
// display scale 1 and 2 against the sample service on its own thread: the login dialog opened
// from the avatar and closed on its backdrop 100 times, the download guide the same, and 300 tab
// switches across every tab. For each: the resident memory above the home screen after the first
// round and at the end (and on the way, so steps show), the heap in use at the end, and for the
// dialogs the time from the click to the blurred backdrop (median and worst).
//
// `dialogs_bench [login] [guide] [tabs]` runs only the loops named. `dialogs_bench
// --probe=<login|guide|tabs>` is one such process (its scale from QT_SCALE_FACTOR);
// it prints "rss <after> kB" lines and one line "result first <kB> last <kB> heap <kB> median <ms>
// worst <ms>".
#include "account/mine/ui/zlvdownloadguide.h"
#include "account/mine/ui/zlvloginregister.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhomerigthtopbar.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "uikit/utils/zlvbackdropfilterblur.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include "bench/zlvbenchconsole.h"
#include "bench/zlvbenchmemory.h"
#include "bench/zlvbenchservicethread.h"
#include "bench/zlvbenchwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace {
constexpr int kWaitMs = 30000;
constexpr int kDialogs = 100;
constexpr int kTabSwitches = 300;

// Runs the event loop until `done` holds, looking after every event and at least every
// millisecond (so a time is not rounded up to a poll); false after `timeoutMs`.
template <typename Done> bool runUntil(Done done, int timeoutMs = kWaitMs) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The home page as the frame shows it, its first tab there with its pictures.
struct Home {
    ZlvBenchWindow frame{[](QWidget *context) -> QWidget * { return new ZLVHomePage(context); }};
    QWidget *window = frame.window();
    ZLVHomePage *page = nullptr;

    bool open() {
        ZlvWindow::instance().setWindow(window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        page = qobject_cast<ZLVHomePage *>(frame.navigator()->currentRoute()->page());
        return page && QTest::qWaitFor(
                           [this] {
                               const auto *tab = window->findChild<ZLVHomeScreenTemplate *>();
                               return tab && tab->isComplete() && page->topBar() && pictures();
                           },
                           kWaitMs);
    }
    [[nodiscard]] bool pictures() const {
        for (const auto *image : window->findChildren<ZlvNetworkImage *>()) {
            if (image->isVisible() && image->state() == ZlvNetworkImage::State::loading)
                return false;
        }
        return true;
    }
    // No dialog route left on the window's navigator, and the backdrop of the last one gone (it
    // fades out first).
    [[nodiscard]] bool noDialog() const {
        for (const ZlvRoute *route : frame.navigator()->routes()) {
            if (route->isDialog())
                return false;
        }
        return window->findChildren<ZLVBackdropFilterBlur *>().isEmpty();
    }
};

// A shown backdrop whose blur is there.
ZLVBackdropFilterBlur *blurredBackdrop(QWidget *window) {
    for (ZLVBackdropFilterBlur *backdrop : window->findChildren<ZLVBackdropFilterBlur *>()) {
        if (backdrop->isVisible() && !backdrop->isBlurring() && !backdrop->backdrop().isNull())
            return backdrop;
    }
    return nullptr;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prints the resident memory above `base` after `what`; returns it.
long note(const std::string &what, long base) {
    const long kb = ZlvBenchMemory::residentKb() - base;
    std::cout << "rss " << what << ' ' << kb << " kB" << std::endl;
    return kb;
}

int probeDialogs(Home &home, bool guide, long base, long heapBase) {
    std::vector<double> blurMs;
    long first = 0;
    for (int i = 1; i <= kDialogs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (guide) {
            // What a page that finds no route posts.
            ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(
                QStringLiteral("kOrvex_Desktop_notfound_key"), ZlvJson::object());
        } else {
            ZlvNetworkImage *avatar = home.page->topBar()->avatar();
            QTest::mouseClick(avatar, Qt::LeftButton, {}, avatar->rect().center());
        }
        ZLVBackdropFilterBlur *backdrop = nullptr;
        if (!runUntil([&] { return (backdrop = blurredBackdrop(home.window)) != nullptr; })) {
            std::cerr << "dialog " << i << ": no blurred backdrop\n";
            return 1;
        }
        blurMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        // A while open, as a person looks at it, then a tap on the backdrop in its corner.
        const QPointer<ZLVBackdropFilterBlur> shown(backdrop);
        QTest::qWait(150);
        if (!shown) {
            std::cerr << "dialog " << i << ": the backdrop went by itself\n";
            return 1;
        }
        QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(10, 10));
        if (!QTest::qWaitFor([&] { return home.noDialog(); }, kWaitMs)) {
            std::cerr << "dialog " << i << ": not closed\n";
            return 1;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        if (i == 1)
            first = note("after the first dialog", base);
        else if (i % 10 == 0 || i == 2 || i == 3 || i == 5)
            note("after " + std::to_string(i) + " dialogs", base);
    }
    QTest::qWait(500);
    const long last = note("at the end", base);
    std::cout << "result first " << first << " last " << last << " heap "
              << ZlvBenchMemory::heapInUseKb() - heapBase << " median " << median(blurMs) << " worst "
              << *std::max_element(blurMs.begin(), blurMs.end()) << std::endl;
    return 0;
}

int probeTabs(Home &home, long base, long heapBase) {
    const QList<ZLVHomeTabRow *> rows = home.page->tabColumn()->rows();
    if (rows.isEmpty())
        return 1;
    long first = 0;
    for (int i = 1; i <= kTabSwitches; ++i) {
        const int index = i % int(rows.size());
        // The column is rebuilt when the view model notifies: the row is looked up each time.
        ZLVHomeTabRow *row = home.page->tabColumn()->rows().value(index);
        if (!row)
            return 1;
        const QString title = row->item().title;
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        HomeTopBarViewModel *bar = home.page->topBarViewModel();
        if (!QTest::qWaitFor(
                [&] {
                    const int selected = bar->selectedIndex();
                    return selected >= 0 && std::size_t(selected) < bar->items().size() &&
                           bar->items()[std::size_t(selected)].title == title;
                },
                kWaitMs)) {
            std::cerr << "tab " << title.toStdString() << " not selected\n";
            return 1;
        }
        // Its page a moment on screen, its pictures asked for. The first round looks at each tab as
        // a family would, long enough for its content to come and its pictures to be fitted to
        // their cards (a page still waiting for its answer has no picture loading yet): the later
        // rounds then show whether anything more stays behind.
        QTest::qWait(i <= int(rows.size()) ? 2500 : 120);
        if (i <= int(rows.size()) && !QTest::qWaitFor([&home] { return home.pictures(); }, kWaitMs)) {
            std::cerr << "the pictures of " << title.toStdString() << " did not come\n";
            return 1;
        }
        if (i == int(rows.size()))
            first = note("after the first round of " + std::to_string(rows.size()) + " tabs", base);
        else if (i % 30 == 0)
            note("after " + std::to_string(i) + " switches", base);
    }
    QTest::qWait(500);
    const long last = note("at the end", base);
    std::cout << "result first " << first << " last " << last << " heap "
              << ZlvBenchMemory::heapInUseKb() - heapBase << " median 0 worst 0" << std::endl;
    return 0;
}

int probe(const QString &name) {
    ZlvTls::installTrustedCa();
    ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
    ZlvBenchServiceThread serviceThread;
    if (!serviceThread.isListening())
        return 1;
    ZLVMainRoutes::instancePluginRoutes();
    Home home;
    if (!home.open()) {
        std::cerr << "home screen not shown\n";
        return 1;
    }
    QTest::qWait(500); // the pictures' fade-in
    const long base = ZlvBenchMemory::residentKb();
    const long heapBase = ZlvBenchMemory::heapInUseKb();
    std::cout << "rss home screen " << base << " kB" << std::endl;
    if (name == QStringLiteral("tabs"))
        return probeTabs(home, base, heapBase);
    return probeDialogs(home, name == QStringLiteral("guide"), base, heapBase);
}

struct Figures {
    long firstKb = -1;
    long lastKb = -1;
    long heapKb = -1;
    double medianMs = -1;
    double worstMs = -1;
};

Figures runProbe(const QString &self, const QString &name, int scale) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self, {QStringLiteral("--probe=") + name});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return {};
    Figures figures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 11 && words[0] == "result") {
            figures.firstKb = words[2].toLong();
            figures.lastKb = words[4].toLong();
            figures.heapKb = words[6].toLong();
            figures.medianMs = words[8].toDouble();
            figures.worstMs = words[10].toDouble();
        } else if (!line.trimmed().isEmpty() && qEnvironmentVariableIsSet("ZLV_BENCH_VERBOSE")) {
            std::cout << "  " << name.toStdString() << " x" << scale << ": " << line.trimmed().toStdString()
                      << '\n';
        }
    }
    return figures;
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZlvBenchConsole::install();
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QStringLiteral("--probe=")))
            return probe(argument.section(u'=', 1));
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::cout
        << "loop | scale | MB above the home screen after the first round | after the loop (aim: within "
           "40 MB) | heap in use after | click to blurred backdrop: median, worst\n";
    const std::vector<std::pair<QString, std::string>> loops{{QStringLiteral("login"), "100 login dialogs"},
                                                             {QStringLiteral("guide"), "100 download guides"},
                                                             {QStringLiteral("tabs"), "300 tab switches"}};
    // Names given on the command line run only those loops.
    const QStringList only = QCoreApplication::arguments().mid(1);
    for (const auto &[name, what] : loops) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        for (const int scale : {1, 2}) {
            const Figures f = runProbe(self, name, scale);
            std::cout << what << " | " << scale << " | " << ZlvBenchMemory::megabytes(f.firstKb) << " MB | "
                      << ZlvBenchMemory::megabytes(f.lastKb) << " MB (" << (f.lastKb >= f.firstKb ? "+" : "")
                      << ZlvBenchMemory::megabytes(f.lastKb - f.firstKb) << ") | "
                      << ZlvBenchMemory::megabytes(f.heapKb) << " MB";
            if (f.medianMs > 0)
                std::cout << " | " << f.medianMs << " ms, " << f.worstMs << " ms";
            std::cout << std::endl;
        }
    }
    return 0;
}
