#pragma once

#include "sample-service/lib/zlvsamplereply.h"
#include "sample-service/lib/zlvsamplerequest.h"

#include <QHash>

// Generated pictures: "/img/<title>.<ext>" is a coloured card showing its title, sized by the
// resize query ("x-oss-process=image/resize,w_350,h_202,...") when there is one. A ".png" address
// gives PNG, every other suffix JPEG. Generated cards are cached.
class ZlvSamplePictures final {
public:
    static constexpr int kDefaultWidth = 480;
    static constexpr int kDefaultHeight = 270;
    static constexpr int kMaxSide = 2048;
    // A frame picture's own size: the top video section's box.
    static constexpr int kFrameWidth = 590;
    static constexpr int kFrameHeight = 380;

    [[nodiscard]] ZlvSampleReply reply(const ZlvSampleRequest &request);

private:
    QHash<QString, QByteArray> m_cache;
};
