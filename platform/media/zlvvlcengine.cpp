#include "platform/media/zlvvlcengine.h"

#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlchandles.h"

#include <QDebug>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct EngineState {
    ZlvVlcInstanceHandle instance;
    QString audioOutput;
    bool failed = false;
};

EngineState &engineState() {
    // Never destroyed: tearing libVLC down while the process exits only unloads its plugins under
    // threads that may still be ending, for nothing.
    static auto *engine = new EngineState;
    return *engine;
}

} // namespace

bool ZlvVlcEngine::initialise(const QStringList &extraOptions) {
    auto &engine = engineState();
    if (engine.instance)
        return true;
    const QStringList options = defaultOptions() + extraOptions;
    std::vector<std::string> storage;
    storage.reserve(options.size());
    for (const auto &option : options)
        storage.push_back(option.toStdString());
    std::vector<const char *> argv;
    argv.reserve(storage.size());
    for (const auto &option : storage)
        argv.push_back(option.c_str());
    engine.instance.reset(libvlc_new(static_cast<int>(argv.size()), argv.data()));
    if (!engine.instance) {
        // Said once: every later player would repeat it otherwise.
        if (!engine.failed)
            qWarning().noquote() << u"libVLC could not start"_s;
        engine.failed = true;
        return false;
    }
    libvlc_set_user_agent(engine.instance.get(), "ZelvoTV", "ZelvoTV");
    return true;
}

bool ZlvVlcEngine::isInitialised() {
    return engineState().instance != nullptr;
}

libvlc_instance_t *ZlvVlcEngine::instance() {
    if (!engineState().instance)
        initialise();
    return engineState().instance.get();
}

void ZlvVlcEngine::setAudioOutput(const QString &module) {
    engineState().audioOutput = module;
}

QStringList ZlvVlcEngine::defaultOptions() {
    QStringList options{
        u"--quiet"_s,
        u"--no-video-title-show"_s,
        u"--no-osd"_s,
        u"--no-xlib"_s,
        u"--no-stats"_s,
        u"--no-metadata-network-access"_s,
        u"--no-sub-autodetect-file"_s,
        // The service's clips are small: two decoding threads play them, where one a core keeps
        // a frame pool of its own in each.
        u"--avcodec-threads=2"_s,
        // The decoder that plays them, tried first: the others are not loaded to be asked.
        u"--codec=avcodec,all"_s,
    };
    if (const QString trusted = ZlvTls::trustedCaDir(); !trusted.isEmpty())
        options.append(u"--gnutls-dir-trust="_s + trusted);
    if (!engineState().audioOutput.isEmpty())
        options.append(u"--aout="_s + engineState().audioOutput);
    return options;
}

void ZlvVlcEngine::resetForTesting() {
    auto &engine = engineState();
    engine.instance.reset();
    engine.audioOutput.clear();
    engine.failed = false;
}
