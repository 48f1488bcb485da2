// The whole program in a process of its own, the way the runner starts it: the window shows the
// home screen, is closed as a user closes it, and the process ends without a warning.
#include "runner/core/zlvrunnermain.h"
#include "sample-service/lib/zlvsampleservicescope.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool homeScreenShows() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->inherits("ZLVHomeScreenTemplate") && widget->isVisible())
                return true;
        }
    }
    return false;
}

} // namespace

// Run only by the test below, in its own process.
TEST(ZlvRunnerExitChild, DISABLED_RunsTheProgramAndClosesItsWindow) {
    QStandardPaths::setTestModeEnabled(true);
    ZlvSampleServiceScope service;
    ASSERT_TRUE(service.isListening());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (!homeScreenShows())
            return;
        poll.stop();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isWindow() && window->isVisible())
                window->close();
        }
    });
    poll.start(100);
    EXPECT_EQ(ZlvRunnerMain::run(), 0);
}

TEST(ZlvRunnerExitTest, ClosingTheWindowEndsTheProcessWithoutAWarning) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    environment.insert(u"QT_MESSAGE_PATTERN"_s, u"%{type}: %{message}"_s);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {u"--gtest_filter=ZlvRunnerExitChild.*"_s, u"--gtest_also_run_disabled_tests"_s});
    ASSERT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(120000);
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended);
    const QString console = QString::fromUtf8(process.readAllStandardError());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << out.right(2000).toStdString() << console.right(2000).toStdString();
    ASSERT_TRUE(out.contains(u"[  PASSED  ] 1 test"_s)) << out.toStdString();
    // The home screen was built from the service's answers: the request pipeline was at work.
    EXPECT_TRUE(console.contains(u"*** Response ***"_s));
    for (const QString &line : console.split(u'\n')) {
        EXPECT_FALSE(line.startsWith(u"warning: "_s) || line.startsWith(u"critical: "_s) ||
                     line.contains(u"QObject::"_s))
            << line.toStdString();
    }
}
