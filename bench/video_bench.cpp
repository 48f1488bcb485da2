// The desktop player, in process against the sample service: the time from the play address's
// arrival to the first decoded frame beside bare libVLC playing the same clip from the same
// service in the same run (the ratio's goal is at most 1.1), and the whole time from opening the
// detail page, its request chain included, to the first frame.
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindowmanager.h"
#include "sample-service/lib/zlvsampleservicescope.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"
#include "video/pages/videodetailpage.h"
#include "video/pages/videodetailstate.h"
#include "video/pages/videodetailvm.h"
#include "video/pages/videoplayerslot.h"
#include "video/zelvovideoroute.h"

#include "bench/zlvbenchconsole.h"
#include "bench/zlvbenchratioreporter.h"
#include "bench/zlvbenchwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace {
// The longest a wait may last, in milliseconds. A wait ends as soon as its condition holds, so the
// full 20 seconds pass only on a failure.
constexpr int kWaitMs = 20000;
const QString kVideo = QStringLiteral("v-bear-2025-01");

ZlvSampleServiceScope *g_scope = nullptr;
// Filled by main() before the benchmarks run; the bare player has no view model to ask for the
// address.
QString g_url;

// The first decoded picture of a bare libVLC player drawing into memory.
struct BareFrames {
    std::vector<unsigned char> pixels;
    // Atomic, because libVLC sets it from a thread of its own while the benchmark's thread polls
    // it.
    std::atomic<bool> shown{false};

    // libVLC asks here for the picture format before the first picture. RV32 takes 4 bytes a
    // pixel, so a 960 by 540 picture gets a pitch of 3840 and a buffer of 2073600 bytes. The value
    // returned is the number of picture buffers; 0 would mean failure.
    static unsigned setup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                          unsigned *lines) {
        auto *self = static_cast<BareFrames *>(*opaque);
        std::memcpy(chroma, "RV32", 4);
        pitches[0] = *width * 4;
        lines[0] = *height;
        self->pixels.assign(std::size_t(pitches[0]) * lines[0], 0);
        return 1;
    }
    // Every picture is decoded into the same buffer, since nobody reads the pixels. With one
    // buffer there is nothing to tell apart, so the picture identifier is null.
    static void *lock(void *opaque, void **planes) {
        planes[0] = static_cast<BareFrames *>(opaque)->pixels.data();
        return nullptr;
    }
    static void display(void *opaque, void *) { static_cast<BareFrames *>(opaque)->shown = true; }
};

// Bare libVLC: the same address, straight from the service, to its first decoded picture.
void BM_BareLibVlcFirstFrame(benchmark::State &state) {
    for (auto _ : state) {
        // Made anew for each iteration, so `shown` starts false and an earlier picture can't end
        // the wait.
        BareFrames frames;
        QElapsedTimer clock;
        clock.start();
        libvlc_media_t *media =
            libvlc_media_new_location(ZlvVlcEngine::instance(), g_url.toUtf8().constData());
        libvlc_media_player_t *player = libvlc_media_player_new_from_media(media);
        // The player keeps its own reference to the media, so this one can go at once.
        libvlc_media_release(media);
        void *opaque = &frames;
        // Both sets of callbacks are in place before play, so that the output opens on memory and
        // not on a window of libVLC's own.
        libvlc_video_set_callbacks(player, &BareFrames::lock, nullptr, &BareFrames::display, opaque);
        libvlc_video_set_format_callbacks(player, &BareFrames::setup, nullptr);
        libvlc_media_player_play(player);
        // qWaitFor keeps this thread's event loop turning between polls; a plain sleep would hold
        // up whatever is served from it.
        const bool shown = QTest::qWaitFor([&] { return frames.shown.load(); }, kWaitMs);
        // Read before the teardown, which therefore stays out of the figure. Nanoseconds become
        // the seconds that SetIterationTime takes: 250000000 gives 0.25.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // The player is stopped and released before `frames` leaves scope, because its callbacks
        // write into that buffer.
        libvlc_media_player_stop(player);
        libvlc_media_player_release(player);
        if (!shown)
            state.SkipWithError("bare libVLC showed no frame");
    }
}

// The desktop player given the address (as the page's player slot gives it) to its first frame.
void BM_DesktopPlayerFirstFrame(benchmark::State &state) {
    VideoDetailVM vm;
    vm.loadVideoInfo(kVideo);
    // The address is fetched once, ahead of the loop, so the requests are no part of this figure.
    // The `url` dereferenced below is read only after canPlay() has held.
    if (!QTest::qWaitFor([&] { return vm.notifier().playInfo().value()->canPlay(); }, kWaitMs)) {
        state.SkipWithError("no play address");
        return;
    }
    // One window serves all iterations and is shown before the clock starts; only the player
    // widget's own construction is timed.
    QWidget window;
    window.resize(960, 540);
    window.show();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto view = std::make_unique<ZelvoTVControllerWindowsAndLinuxWidget>(
            *vm.notifier().playInfo().value()->url, vm, &window);
        view->resize(window.size());
        view->show();
        // Used only while `view` lives; the reset below comes after the last read.
        ZlvVlcPlayer *player = view->state()->player();
        const bool shown = QTest::qWaitFor([&] { return player->frameCount() > 0; }, kWaitMs);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        view.reset();
        if (!shown)
            state.SkipWithError("the desktop player showed no frame");
    }
}

// The whole road: the route pushed, its requests, the player, the first frame.
void BM_OpenPageToFirstFrame(benchmark::State &state) {
    ZlvBenchWindow frame;
    ZlvNavigator *root = frame.navigator();
    frame.window()->show();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The clock already runs here, so building the page and its requests both count.
        ZlvRoute *route =
            root->pushNamed(QStringLiteral("tv/tvPlayer"), ZlvJson{{"videoId", kVideo.toStdString()}});
        // A route that was not made, or a page of another type, leaves `page` null; `shown` is
        // then false at once, without the long wait.
        auto *page = route ? qobject_cast<VideoDetailPage *>(route->page()) : nullptr;
        const bool shown = page && QTest::qWaitFor(
                                       [&] {
                                           // Asked again at each poll, as the slot may hold no
                                           // desktop player until the play address has arrived.
                                           auto *player = page->state()->playerSlot()->desktopPlayer();
                                           return player && player->state()->player()->frameCount() > 0;
                                       },
                                       kWaitMs);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        root->pop();
        // Work the pop leaves on the event loop gets 50 ms to run here, outside the next
        // iteration's time.
        QTest::qWait(50);
        if (!shown)
            state.SkipWithError("the page showed no frame");
    }
}

// Manual time makes the reported figure the one given to SetIterationTime. The fixed count and the
// manual time both become part of the benchmark's name, "/iterations:8/manual_time", which main()
// looks up: change them here alone and the ratio is no longer printed.
BENCHMARK(BM_BareLibVlcFirstFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPlayerFirstFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPageToFirstFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    // The platform is read when QApplication is constructed, so it is chosen before that; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZlvBenchConsole::install();
    ZlvTls::installTrustedCa();
    // The dummy output discards the sound, so no audio device is needed. It is chosen before the
    // engine is initialised.
    ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
    ZlvVlcEngine::initialise();
    ZlvSampleServiceScope scope;
    g_scope = &scope;
    if (!scope.service().port())
        return 1;
    (void)ZELVOVideoRoute::instance();
    {
        // This view model only fetches the address for the bare player; the block ends its life
        // before anything is measured.
        VideoDetailVM vm;
        vm.loadVideoInfo(kVideo);
        if (!QTest::qWaitFor([&] { return vm.notifier().playInfo().value()->canPlay(); }, kWaitMs))
            return 1;
        g_url = *vm.notifier().playInfo().value()->url;
    }
    benchmark::Initialize(&argc, argv);
    ZlvBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("play address to the first frame (goal <= 1.1)",
                        "BM_DesktopPlayerFirstFrame/iterations:8/manual_time",
                        "BM_BareLibVlcFirstFrame/iterations:8/manual_time");
    // In milliseconds, the unit the benchmark was registered with. It is 0 when a filter on the
    // command line left the benchmark out, and then no line is printed.
    const double whole = reporter.time("BM_OpenPageToFirstFrame/iterations:8/manual_time");
    if (whole > 0)
        std::cout << "opening the page to the first frame: " << whole << " ms\n";
    benchmark::Shutdown();
    return 0;
}
