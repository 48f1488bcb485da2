/*
 * Converts a video between JSON and its struct. One reader goes over the fields, and the check
 * after the last of them decides between a complete video and nothing.
 */
#include "app/pages/search/model/video.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<Video> Video::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    Video r;
    ZlvJsonReader in(json);
    in.text("itemId", r.itemId, text);
    in.text("title", r.title, text);
    in.text("descript", r.descript, text);
    in.text("alyUrl", r.alyUrl, text);
    in.text("alyId", r.alyId, text);
    in.date("createTime", r.createTime, zlvRequired<ZlvDateTime>());
    in.integer("markSort", r.markSort, zlvRequired<std::int64_t>());
    // This field and the two after it have a fallback, so leaving them out does not cost the
    // video, unlike the required ones around them.
    in.integer("episode", r.episode, zlvOr<std::int64_t>(0));
    in.text("duration", r.duration, zlvOr(QString()));
    in.text("year", r.year, zlvOr(QString()));
    in.text("videoType", r.videoType, text);
    in.text("skipType", r.skipType, text);
    if (!in.ok())
        return std::nullopt;
    return r;
}

// Fallback values are written like real ones: a video read without an episode comes out with
// episode 0, so the output need not equal the input.
ZlvJson Video::toJson() const {
    return ZlvJson{
        {"itemId", W::text(itemId)},
        {"title", W::text(title)},
        {"descript", W::text(descript)},
        {"alyUrl", W::text(alyUrl)},
        {"alyId", W::text(alyId)},
        {"createTime", W::date(createTime)},
        {"markSort", markSort},
        {"episode", episode},
        {"duration", W::text(duration)},
        {"year", W::text(year)},
        {"videoType", W::text(videoType)},
        {"skipType", W::text(skipType)},
    };
}
