/*
 * Replaces Qt's message handler with one that writes critical and fatal messages to standard
 * error, and warnings too when install() was asked for them; the rest is dropped. The chosen level
 * is global to the process, so the last install() decides.
 */
#include "bench/zlvbenchconsole.h"

#include <QString>
#include <QtGlobal>

#include <iostream>

namespace {
ZlvBenchConsole::Shown g_shown = ZlvBenchConsole::Shown::errors;

void printGrave(QtMsgType type, const QMessageLogContext &, const QString &message) {
    const bool shown = type == QtCriticalMsg || type == QtFatalMsg ||
                       (type == QtWarningMsg && g_shown == ZlvBenchConsole::Shown::warningsAndErrors);
    if (shown)
        std::cerr << message.toStdString() << '\n';
}
} // namespace

void ZlvBenchConsole::install(Shown shown) {
    g_shown = shown;
    qInstallMessageHandler(printGrave);
}
