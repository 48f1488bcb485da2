#pragma once

#include <QString>

// What the global overlay shows, reached without any widget header so that the request
// pipeline and other non-view code can drive it.
enum class ZlvToastKind { toast, success, error, info };

class ZlvOverlaySink {
public:
    virtual ~ZlvOverlaySink() = default;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void showToast(ZlvToastKind kind, const QString &text) = 0;
};

// The one global loading indicator (not counted: every show/hide acts on the same indicator)
// and the 2 s messages. Without a sink installed the calls do nothing.
class ZlvOverlayHub final {
public:
    static void setSink(ZlvOverlaySink *sink);
    [[nodiscard]] static ZlvOverlaySink *sink();

    static void showLoading();
    static void hideLoading();
    static void toast(const QString &text);
    static void success(const QString &text);
    static void error(const QString &text);
    static void info(const QString &text);
};
