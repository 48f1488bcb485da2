/*
 * Forwards overlay calls to one process-wide sink, held as a plain pointer that the hub does not
 * own. Whoever installs a sink must replace it or set nullptr before destroying it.
 */
#include "platform/core/zlvoverlayhub.h"

namespace {
ZlvOverlaySink *g_sink = nullptr;

// Text that arrives while no sink is set is dropped, not kept for a later one.
void show(ZlvToastKind kind, const QString &text) {
    if (g_sink)
        g_sink->showToast(kind, text);
}
} // namespace

void ZlvOverlayHub::setSink(ZlvOverlaySink *sink) {
    g_sink = sink;
}
ZlvOverlaySink *ZlvOverlayHub::sink() {
    return g_sink;
}

void ZlvOverlayHub::showLoading() {
    if (g_sink)
        g_sink->showLoading();
}

void ZlvOverlayHub::hideLoading() {
    if (g_sink)
        g_sink->hideLoading();
}

void ZlvOverlayHub::toast(const QString &text) {
    show(ZlvToastKind::toast, text);
}
void ZlvOverlayHub::success(const QString &text) {
    show(ZlvToastKind::success, text);
}
void ZlvOverlayHub::error(const QString &text) {
    show(ZlvToastKind::error, text);
}
void ZlvOverlayHub::info(const QString &text) {
    show(ZlvToastKind::info, text);
}
