#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

namespace zlvsections {

// One entry of a video's play list ("playInfo" of "/aly/getPlayAddressList"), as the top video
// window reads it. Every key is required and must be a text. The video pages have a pair of
// their own.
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

    bool operator==(const ZlvVideoClarity &other) const = default;

    [[nodiscard]] static std::optional<ZlvVideoClarity> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};

} // namespace zlvsections
