#include "zlvmediatestsupport.h"

#include "platform/media/zlvvlcengine.h"

#include <QMutex>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

QMutex captureMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    {
        const QMutexLocker locker(&captureMutex);
        captured.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ZlvMediaTestSupport::ensureSilentEngine() {
    if (ZlvVlcEngine::isInitialised())
        return;
    ZlvVlcEngine::setAudioOutput(u"adummy"_s);
    ZlvVlcEngine::initialise();
}

ZlvConsoleCapture::ZlvConsoleCapture() {
    const QMutexLocker locker(&captureMutex);
    captured.clear();
    previousHandler = qInstallMessageHandler(captureMessage);
}

ZlvConsoleCapture::~ZlvConsoleCapture() {
    qInstallMessageHandler(previousHandler);
    const QMutexLocker locker(&captureMutex);
    previousHandler = nullptr;
    captured.clear();
}

QStringList ZlvConsoleCapture::lines() const {
    const QMutexLocker locker(&captureMutex);
    return captured;
}

bool ZlvConsoleCapture::contains(const QString &part) const {
    const auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const QString &line) { return line.contains(part); });
}
