#pragma once

#include "sample-service/lib/zlvsamplereply.h"
#include "sample-service/lib/zlvsamplerequest.h"

#include <QHash>

// The sample clips, "/media/<name>.mp4": short H.264 files made at build time (one per clarity:
// sample-ld, sample-sd, sample-hd), served whole or by byte range ("Range: bytes=a-b", "a-",
// "-n") as players ask for them.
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
