// The audio output chosen at start: libVLC's own where the machine can play sound, the silent
// one with a single console line where it cannot.
#include "runner/core/zlvsounddevice.h"
#include "tests/support/zlvconsolecapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Puts an empty file at a path below root. The parent folders are made first because QFile creates
// a missing file but not a missing folder. gtest's ASSERT macros return without a value, so this
// helper has to stay void.
void touch(const QTemporaryDir &root, const QString &path) {
    ASSERT_TRUE(QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path()));
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ZlvSoundDeviceTest, ASoundServerOrAPlaybackDeviceCountsAndACaptureDeviceDoesNot) {
    // In the device rows the last letter of the PCM name decides: pcmC0D0c alone is capture and
    // gives false, while adding pcmC1D3p gives true. The socket rows differ by user id alone,
    // getuid() against getuid() + 1.
    const struct {
        const char *what;
        QStringList files;
        bool present;
    } rows[] = {
        {"nothing", {}, false},
        {"capture only, control and timer",
         {u"dev/snd/pcmC0D0c"_s, u"dev/snd/controlC0"_s, u"dev/snd/timer"_s},
         false},
        {"an ALSA playback device", {u"dev/snd/pcmC0D0c"_s, u"dev/snd/pcmC1D3p"_s}, true},
        {"this user's sound server", {QStringLiteral("run/user/%1/pulse/native").arg(::getuid())}, true},
        {"another user's sound server",
         {QStringLiteral("run/user/%1/pulse/native").arg(::getuid() + 1)},
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh root for each row keeps the files of one row from counting in the next.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const QString &file : row.files)
            touch(root, file);
        EXPECT_EQ(ZlvSoundDevice::present(root.path()), row.present);
    }
}

TEST(ZlvSoundDeviceTest, WithoutADeviceVideosPlaySilentlyAfterOneLine) {
    QTemporaryDir bare;
    ASSERT_TRUE(bare.isValid());
    {
        // The inner block ends this capture before the second one below starts, where no line at
        // all is expected.
        ZlvConsoleCapture console;
        EXPECT_EQ(ZlvSoundDevice::vlcOptions(bare.path()), QStringList{QStringLiteral("--aout=adummy")});
        EXPECT_EQ(ZlvConsoleCapture::lines().size(), 1);
    }
    QTemporaryDir withDevice;
    ASSERT_TRUE(withDevice.isValid());
    touch(withDevice, QStringLiteral("dev/snd/pcmC0D0p"));
    ZlvConsoleCapture console;
    EXPECT_TRUE(ZlvSoundDevice::vlcOptions(withDevice.path()).isEmpty());
    EXPECT_TRUE(ZlvConsoleCapture::lines().isEmpty());
}

} // namespace
