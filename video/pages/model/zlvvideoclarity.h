#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

namespace zlvvideo {

// One play address of one clarity, an entry of "playInfo" in "/aly/getPlayAddressList". Every key
// is a required text; a number in its place fails the reading. The page uses "definition" and
// "playURL"; the rest is kept as it came.
struct ZlvVideoClarity {
    QString bitrate;
    QString definition;
    QString encrypt;
    QString playURL;
    QString streamType;
    QString fps;
    QString height;
    QString jobId;
    QString format;
    QString duration;
    QString size;
    QString width;

    [[nodiscard]] static std::optional<ZlvVideoClarity> fromJson(const ZlvJson &json);
};

} // namespace zlvvideo
