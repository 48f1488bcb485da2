/*
 * Copies entries between JSON and optional fields under the same eleven keys each way, and turns
 * the stored duration text into display text only on request.
 */
#include "video/pages/model/itemrecommend.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"
#include "video/pages/utils/videoinfoutils.h"

// Every field goes through one reader and the verdict is taken once at the end, so a single field
// the reader rejects discards the whole entry instead of yielding a half-filled one.
std::optional<ItemRecommend> ItemRecommend::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    ItemRecommend out;
    in.text("topicTitle", out.topicTitle);
    in.text("coverUrl", out.coverUrl);
    in.text("itemId", out.itemId);
    in.text("bundleId", out.bundleId);
    in.text("alyId", out.alyId);
    in.text("title", out.title);
    in.text("year", out.year);
    in.text("businessKey", out.businessKey);
    in.integer("type", out.type);
    in.text("subTitle", out.subTitle);
    in.text("duration", out.durationText);
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson ItemRecommend::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"topicTitle", W::optionalText(topicTitle)},
        {"coverUrl", W::optionalText(coverUrl)},
        {"itemId", W::optionalText(itemId)},
        {"bundleId", W::optionalText(bundleId)},
        {"alyId", W::optionalText(alyId)},
        {"title", W::optionalText(title)},
        {"year", W::optionalText(year)},
        {"businessKey", W::optionalText(businessKey)},
        {"type", W::optionalScalar(type)},
        {"subTitle", W::optionalText(subTitle)},
        {"duration", W::optionalText(durationText)},
    };
}

// Formats on each call and leaves durationText untouched, so toJson still writes the seconds as
// they were read.
QString ItemRecommend::duration() const {
    return VideoInfoUtils::secondsToFormat(durationText);
}
