// The runner's first window on the screen it opens on: the preferred size where the screen's
// available area allows it, else capped to that area with the window's frame, and centred there.
// tests/CMakeLists.txt also runs it on a 150 % and a 200 % display and on a small screen.
#include "tests/support/zlvrunnerwindow.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString text(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(RunnerFirstWindow, FitsTheAvailableAreaOfItsScreenAndIsCentred) {
    const std::shared_ptr<QWidget> window = zlv::test::runnerWindow();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    SCOPED_TRACE(QString(u"available "_s + text(available) + u", frame "_s + text(frame)).toStdString());
    EXPECT_TRUE(available.contains(frame));
    // Centred, give or take the odd pixel.
    EXPECT_LE(qAbs(frame.left() - available.left() - (available.right() - frame.right())), 1);
    EXPECT_LE(qAbs(frame.top() - available.top() - (available.bottom() - frame.bottom())), 1);
    // As large as the preferred size or the area allows, whichever is smaller.
    const QMargins margins = window->windowHandle()->frameMargins();
    EXPECT_EQ(window->width(), qMin(1280, available.width() - margins.left() - margins.right()));
    EXPECT_EQ(window->height(), qMin(800, available.height() - margins.top() - margins.bottom()));
}

} // namespace
