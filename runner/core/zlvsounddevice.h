#pragma once

#include <QString>
#include <QStringList>

// Whether this machine can play sound, and the libVLC settings that follow from it. Without a
// device libVLC's ALSA output makes the ALSA library print about a thousand lines per video;
// with the silent output a missing device is the one line that this class prints instead.
class ZlvSoundDevice final {
public:
    ZlvSoundDevice() = delete;

    // Linux: a sound server's socket for this user, or an ALSA playback device, under `root`
    // (the file system root; tests give a folder of their own). Other systems always have one.
    [[nodiscard]] static bool present(const QString &root = QStringLiteral("/"));
    // Nothing when a device is present (libVLC picks the output); else the silent output, with
    // one console line.
    [[nodiscard]] static QStringList vlcOptions(const QString &root = QStringLiteral("/"));
};
