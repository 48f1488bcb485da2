/*
 * Converts a play-list entry between JSON and twelve text fields. Reading is all or nothing, while
 * writing puts out the same twelve keys as texts, so what toJson() writes can be read again by
 * fromJson().
 */
#include "sections/core/uisection/mode/zlvvideoclarity.h"

#include "platform/json/zlvjsonreader.h"

namespace zlvsections {

std::optional<ZlvVideoClarity> ZlvVideoClarity::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    ZlvVideoClarity out;
    // One rule serves all the keys, the numeric-looking ones too: a height of "720" is read, but
    // the JSON number 720 makes the entry fail.
    const auto required = zlvRequired<QString>();
    in.text("bitrate", out.bitrate, required);
    in.text("definition", out.definition, required);
    in.text("encrypt", out.encrypt, required);
    in.text("playURL", out.playURL, required);
    in.text("streamType", out.streamType, required);
    in.text("fps", out.fps, required);
    in.text("height", out.height, required);
    in.text("jobId", out.jobId, required);
    in.text("format", out.format, required);
    in.text("duration", out.duration, required);
    in.text("size", out.size, required);
    in.text("width", out.width, required);
    // Asked once after the last key, so a partly filled entry never leaves this function.
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson ZlvVideoClarity::toJson() const {
    return ZlvJson{
        {"bitrate", bitrate.toStdString()},
        {"definition", definition.toStdString()},
        {"encrypt", encrypt.toStdString()},
        {"playURL", playURL.toStdString()},
        {"streamType", streamType.toStdString()},
        {"fps", fps.toStdString()},
        {"height", height.toStdString()},
        {"jobId", jobId.toStdString()},
        {"format", format.toStdString()},
        {"duration", duration.toStdString()},
        {"size", size.toStdString()},
        {"width", width.toStdString()},
    };
}

} // namespace zlvsections
