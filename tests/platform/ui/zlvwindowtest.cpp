// The program window: its logical size, the wait for it, maximising and the events it reports.
#include "platform/ui/zlvwindow.h"
#include "platform/ui/zlvwindowmanager.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The window manager and the window object are singletons shared by the whole process, so both are
// reset on either side of a test. The widget starts hidden at 640 by 480, and a test chooses
// itself when to register it and when to show it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZlvWindowManager::resetForTesting();
        ZlvWindow::resetForTesting();
        m_window = std::make_unique<QWidget>();
        m_window->resize(640, 480);
    }
    void TearDown() override {
        ZlvWindowManager::resetForTesting();
        ZlvWindow::resetForTesting();
    }
    void show() {
        m_window->show();
        // Exposure is reported through the event loop, so events are processed here until it
        // arrives.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    std::unique_ptr<QWidget> m_window;
};

TEST_F(WindowTest, SizeFollowsTheWindowAndTheTestOverride) {
    ZlvWindowManager::instance().setWindow(m_window.get());
    // Read while the widget is still hidden, so being registered is enough for its size to count.
    EXPECT_EQ(ZlvWindow::size(), QSize(640, 480));
    QSignalSpy resized(&ZlvWindow::instance(), &ZlvWindow::resized);
    show();
    m_window->resize(700, 500);
    // The new size may need the event loop to arrive. Showing the window can report a size as
    // well, so only the last signal is compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ZlvWindow::size() == QSize(700, 500); }));
    ASSERT_FALSE(resized.isEmpty());
    EXPECT_EQ(resized.last().at(0).toSize(), QSize(700, 500));

    resized.clear();
    // The override wins over the real 700 by 500 and is announced exactly once. A default QSize is
    // invalid, and passing it below gives the real size back.
    ZlvWindow::instance().setSizeForTesting({390, 844});
    EXPECT_EQ(ZlvWindow::size(), QSize(390, 844));
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).toSize(), QSize(390, 844));
    ZlvWindow::instance().setSizeForTesting({});
    EXPECT_EQ(ZlvWindow::size(), QSize(700, 500));

    // Without a window the screen stands in.
    m_window.reset();
    EXPECT_TRUE(ZlvWindow::size().isValid());
}

TEST_F(WindowTest, EnsureInitializedWaitsForTheShownWindowAndNeverCompletesInline) {
    int done = 0;
    // Requested before a window is registered. Neither registering it nor 20 ms of events may
    // complete the request while the window stays hidden.
    ZlvWindowManager::instance().ensureInitialized([&] { ++done; });
    ZlvWindowManager::instance().setWindow(m_window.get());
    QTest::qWait(20);
    EXPECT_EQ(done, 0);
    show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 1; }));

    ZlvWindowManager::instance().ensureInitialized([&] { ++done; });
    // The window is already shown, yet the count is still 1 right after the call: the callback
    // comes later from the event loop.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 2; }));

    auto context = std::make_unique<QObject>();
    ZlvWindowManager::instance().ensureInitialized([&] { ++done; }, context.get());
    // The context dies before the event loop runs again, so the pending callback is dropped and
    // the count stays at 2.
    context.reset();
    QTest::qWait(20);
    EXPECT_EQ(done, 2);
}

TEST_F(WindowTest, MaximizeAndUnmaximizeReachTheListeners) {
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    manager.setWindow(m_window.get());
    show();
    std::vector<ZlvWindowEvent> events;
    auto listener = std::make_unique<QObject>();
    manager.addListener(listener.get(), [&](ZlvWindowEvent e) { events.push_back(e); });
    const auto count = [&](ZlvWindowEvent e) { return std::count(events.begin(), events.end(), e); };

    EXPECT_FALSE(manager.isMaximized());
    manager.maximize();
    EXPECT_TRUE(manager.isMaximized());
    EXPECT_EQ(count(ZlvWindowEvent::maximize), 1);
    // A second maximize changes nothing, so the count must stay at 1.
    manager.maximize();
    EXPECT_EQ(count(ZlvWindowEvent::maximize), 1);
    manager.unmaximize();
    EXPECT_FALSE(manager.isMaximized());
    EXPECT_EQ(count(ZlvWindowEvent::unmaximize), 1);

    // The counts are read straight after both state changes, with no wait, so the listener has to
    // be told during the calls themselves.
    m_window->setWindowState(Qt::WindowMinimized);
    m_window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(count(ZlvWindowEvent::minimize), 1);
    EXPECT_EQ(count(ZlvWindowEvent::restore), 1);
    m_window->resize(300, 200);
    // One resize may be reported more than once, hence no exact count.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(ZlvWindowEvent::resize) > 0; }));

    manager.removeListener(listener.get());
    const size_t before = events.size();
    manager.maximize();
    EXPECT_EQ(events.size(), before);

    // A listener dies with its context.
    auto shortLived = std::make_unique<QObject>();
    int heard = 0;
    manager.addListener(shortLived.get(), [&](ZlvWindowEvent) { ++heard; });
    shortLived.reset();
    // The window was maximized just above, so this is a real change that a living listener would
    // have heard.
    manager.unmaximize();
    EXPECT_EQ(heard, 0);
}

TEST_F(WindowTest, WithoutAWindowTheManagerDoesNothing) {
    ZlvWindowManager &manager = ZlvWindowManager::instance();
    manager.maximize();
    manager.unmaximize();
    EXPECT_FALSE(manager.isMaximized());
    EXPECT_FALSE(manager.isInitialized());
}

} // namespace
