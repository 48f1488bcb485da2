/*
 * Maps a video record to and from JSON and formats its length. Each read goes through the same
 * ZlvJsonReader, which is asked once at the end whether all of them succeeded, so a caller gets a
 * whole record or none. Keys and fields are paired by hand in both directions, and a key renamed
 * in one function must be renamed in the other.
 */
#include "video/pages/model/videoinfo.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"
#include "video/pages/utils/videoinfoutils.h"

std::optional<VideoInfo> VideoInfo::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    VideoInfo out;
    in.text("id", out.id);
    in.text("bundleId", out.bundleId);
    in.text("title", out.title);
    in.text("descript", out.descript);
    in.text("resId", out.resId);
    in.text("alyId", out.alyId);
    in.text("alyUrl", out.alyUrl);
    in.number("enable", out.enable);
    // Stored under another name than its key, because duration() is the formatted text.
    in.text("duration", out.durationText);
    in.text("videoType", out.videoType);
    in.text("programIntro", out.programIntro);
    in.text("programTitle", out.programTitle);
    in.flag("programCollectStatus", out.programCollectStatus);
    in.text("playProgressIcon", out.playProgressIcon);
    in.text("year", out.year);
    in.integer("vipVideoFreeTime", out.vipVideoFreeTime);
    in.integer("playNumber", out.playNumber);
    // Up to here out may be half filled; it must not leave the function before this check.
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson VideoInfo::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"id", W::optionalText(id)},
        {"bundleId", W::optionalText(bundleId)},
        {"title", W::optionalText(title)},
        {"descript", W::optionalText(descript)},
        {"resId", W::optionalText(resId)},
        {"alyId", W::optionalText(alyId)},
        {"alyUrl", W::optionalText(alyUrl)},
        {"enable", W::optionalNumber(enable)},
        {"duration", W::optionalText(durationText)},
        {"videoType", W::optionalText(videoType)},
        {"programIntro", W::optionalText(programIntro)},
        {"programTitle", W::optionalText(programTitle)},
        {"programCollectStatus", W::optionalScalar(programCollectStatus)},
        {"playProgressIcon", W::optionalText(playProgressIcon)},
        {"year", W::optionalText(year)},
        {"vipVideoFreeTime", W::optionalScalar(vipVideoFreeTime)},
    };
}

// Formats on each call and keeps nothing, so it follows later changes of durationText. As an
// example, 5025 seconds are 3600 + 1380 + 45, that is 01:23:45.
QString VideoInfo::duration() const {
    return VideoInfoUtils::secondsToFormat(durationText);
}
