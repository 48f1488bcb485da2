#include "runner/core/zlvsounddevice.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

bool ZlvSoundDevice::present(const QString &root) {
#ifdef Q_OS_LINUX
    const QDir base(root);
    // PulseAudio or PipeWire at their usual place: they know the devices, or play over the network.
    const QString server = QStringLiteral("run/user/%1/pulse/native").arg(::getuid());
    if (QFileInfo::exists(base.filePath(server)))
        return true;
    // ALSA playback devices are pcmC<card>D<device>p.
    const QDir sound(base.filePath(QStringLiteral("dev/snd")));
    return !sound.entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files).isEmpty();
#else
    Q_UNUSED(root);
    return true;
#endif
}

QStringList ZlvSoundDevice::vlcOptions(const QString &root) {
    if (present(root))
        return {};
    qInfo().noquote() << QStringLiteral("No sound device: videos play without sound.");
    return {QStringLiteral("--aout=adummy")};
}
