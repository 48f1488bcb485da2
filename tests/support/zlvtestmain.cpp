// Test main shared by every test executable: headless Qt, a pinned time zone, the sample
// service's certificate trusted.
//
// ZLV_TEST_DISPLAY=<width>x<height>[@<scale>] runs the tests on an offscreen screen of that many
// device pixels at that display scale (QT_SCALE_FACTOR), as a laptop at 150 % or a small screen
// shows the program; tests/CMakeLists.txt runs some tests so. Without it the toolkit's offscreen
// screen is used.
#include "platform/core/zlvtls.h"
#include "tests/support/zlvtestdisplay.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
// The offscreen platform's screen list, written where the platform reads it; false when the
// display is not understood.
bool useTestDisplay(const QTemporaryDir &folder) {
    const std::optional<zlv::test::TestDisplay> display = zlv::test::testDisplay();
    if (!display)
        return false;
    const QString path = folder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"screens": [{"name": "display", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(display->pixels.width())
                   .arg(display->pixels.height())
                   .toUtf8());
    file.close();
    setenv("QT_QPA_PLATFORM", qPrintable(QStringLiteral("offscreen:configfile=") + path), 1);
    setenv("QT_SCALE_FACTOR", qPrintable(QString::number(display->scale)), 1);
    return true;
}
} // namespace

int main(int argc, char **argv) {
    const QTemporaryDir displayFolder;
    if (std::getenv("ZLV_TEST_DISPLAY") && !useTestDisplay(displayFolder)) {
        std::fprintf(stderr, "ZLV_TEST_DISPLAY must read <width>x<height>[@<scale>]\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    QApplication app(argc, argv);
    ZlvTls::installTrustedCa();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
