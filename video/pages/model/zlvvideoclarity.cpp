/*
 * Reads one clarity entry by walking a table that pairs each JSON key with the member it fills. A
 * new field needs a table row and a larger array size.
 */
#include "video/pages/model/zlvvideoclarity.h"

#include "platform/json/zlvjsonreader.h"

#include <array>
#include <utility>

namespace zlvvideo {

std::optional<ZlvVideoClarity> ZlvVideoClarity::fromJson(const ZlvJson &json) {
    using Field = QString ZlvVideoClarity::*;
    // The size must equal the number of rows: a row too many does not compile, and a missing one
    // leaves a null key and a null member pointer for the loop.
    static const std::array<std::pair<const char *, Field>, 12> keys{{
        {"bitrate", &ZlvVideoClarity::bitrate},
        {"definition", &ZlvVideoClarity::definition},
        {"encrypt", &ZlvVideoClarity::encrypt},
        {"playURL", &ZlvVideoClarity::playURL},
        {"streamType", &ZlvVideoClarity::streamType},
        {"fps", &ZlvVideoClarity::fps},
        {"height", &ZlvVideoClarity::height},
        {"jobId", &ZlvVideoClarity::jobId},
        {"format", &ZlvVideoClarity::format},
        {"duration", &ZlvVideoClarity::duration},
        {"size", &ZlvVideoClarity::size},
        {"width", &ZlvVideoClarity::width},
    }};
    ZlvJsonReader in(json);
    ZlvVideoClarity out;
    for (const auto &[key, field] : keys)
        in.text(key, out.*field, zlvRequired<QString>());
    if (!in.ok())
        return std::nullopt;
    return out;
}

} // namespace zlvvideo
