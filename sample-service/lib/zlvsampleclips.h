#pragma once

#include "sample-service/lib/zlvsamplereply.h"
#include "sample-service/lib/zlvsamplerequest.h"

#include <QHash>

// The sample media below "/media/", files made at build time and served as a static file server
// serves them: the clips "<name>.mp4" (sample-ld, sample-sd, sample-hd: one per clarity) and the
// HLS streams cut from them, "hls/<kind>/<clarity>/index.m3u8" with their segments (".ts", ".m4s",
// the init segment "init.mp4") and the key of the encrypted kind, "hls/aes/sample.key". Clips,
// segments and keys are served whole or by byte range ("Range: bytes=a-b", "a-", "-n") as players
// ask for them; a playlist always goes whole.
class ZlvSampleClips final {
public:
    explicit ZlvSampleClips(QString folder = defaultFolder());

    [[nodiscard]] static QString defaultFolder();
    [[nodiscard]] static QStringList clarities(); // "ld", "sd", "hd"
    [[nodiscard]] ZlvSampleReply reply(const ZlvSampleRequest &request);

private:
    QString m_folder;
    QHash<QString, QByteArray> m_cache;
};
