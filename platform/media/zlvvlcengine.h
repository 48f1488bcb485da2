#pragma once

#include <QString>
#include <QStringList>

#include <vlc/vlc.h>

// The program's one libVLC instance. The program calls initialise() in its start-up order; a
// player created before that gets an instance made with the default options. UI thread only.
//
// libVLC keeps its own trust store, so the instance is told where the trusted certificate lives
// (--gnutls-dir-trust); without it the sample service's HTTPS is refused. No dialog handler is
// installed, so libVLC can never be talked into accepting a certificate it could not verify.
class ZlvVlcEngine final {
public:
    // Creates the instance with the default options followed by `extraOptions`. Returns whether an
    // instance exists afterwards; once it exists, later calls change nothing.
    static bool initialise(const QStringList &extraOptions = {});
    [[nodiscard]] static bool isInitialised();
    // The instance, created with the default options on first use. Null when libVLC cannot start.
    [[nodiscard]] static libvlc_instance_t *instance();
    // The audio output module ("adummy" in tests keeps them silent); empty means libVLC's choice.
    // Takes effect when the instance is created.
    static void setAudioOutput(const QString &module);
    // The options the instance is (or would be) created with, before any extra options.
    [[nodiscard]] static QStringList defaultOptions();
    // Drops the engine's reference and the audio output setting. Players alive keep their own.
    static void resetForTesting();
};
