#pragma once

// The display a test process runs on when ZLV_TEST_DISPLAY names one (see zlvtestmain.cpp):
// "1920x1080@1.5" is a screen of 1920 × 1080 device pixels at a display scale of 150 %.
#include <QRegularExpression>
#include <QSize>
#include <QString>

#include <cstdlib>
#include <optional>

namespace zlv::test {

struct TestDisplay {
    QSize pixels;
    double scale = 1.0;
};

inline std::optional<TestDisplay> testDisplay() {
    const char *value = std::getenv("ZLV_TEST_DISPLAY");
    if (!value)
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral(R"(^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$)"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return std::nullopt;
    TestDisplay display{QSize(match.captured(1).toInt(), match.captured(2).toInt()),
                        match.hasCaptured(3) ? match.captured(3).toDouble() : 1.0};
    if (display.pixels.isEmpty() || display.scale <= 0)
        return std::nullopt;
    return display;
}

} // namespace zlv::test
