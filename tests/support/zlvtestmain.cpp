// Test main shared by every test executable: headless Qt, a pinned time zone, the sample
// service's certificate trusted.
#include "platform/core/zlvtls.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    QApplication app(argc, argv);
    ZlvTls::installTrustedCa();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
