/*
 * Reads the recommended videos of a search from JSON text and converts single records both ways.
 * listFromDataText parses the text and passes the value on to the record list reader. Five fields
 * stay raw JSON from reading to writing, while the others are typed and required.
 */
#include "app/pages/search/model/zlvsearchrecommendmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"
#include "platform/json/zlvrecordlist.h"
#include "platform/services/zlvjsontext.h"

using W = ZlvJsonWriter;

std::optional<ZlvSearchRecommendModel> ZlvSearchRecommendModel::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    ZlvSearchRecommendModel r;
    ZlvJsonReader in(json);
    in.text("itemId", r.itemId, text);
    in.text("title", r.title, text);
    in.text("descript", r.descript, text);
    in.text("alyUrl", r.alyUrl, text);
    in.text("alyId", r.alyId, text);
    // The raw fields put no condition on the value's type, so code that uses them must look at the
    // kind of JSON value first.
    in.anyAsIs("createTime", r.createTime);
    in.integer("markSort", r.markSort, zlvRequired<std::int64_t>());
    in.anyAsIs("episode", r.episode);
    in.anyAsIs("duration", r.duration);
    in.anyAsIs("year", r.year);
    in.anyAsIs("videoType", r.videoType);
    in.text("skipType", r.skipType, text);
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The raw fields go out as they are held, without the writer helper that the text fields pass
// through.
ZlvJson ZlvSearchRecommendModel::toJson() const {
    return ZlvJson{
        {"itemId", W::text(itemId)},     {"title", W::text(title)},
        {"descript", W::text(descript)}, {"alyUrl", W::text(alyUrl)},
        {"alyId", W::text(alyId)},       {"createTime", createTime},
        {"markSort", markSort},          {"episode", episode},
        {"duration", duration},          {"year", year},
        {"videoType", videoType},        {"skipType", W::text(skipType)},
    };
}

std::optional<std::vector<ZlvSearchRecommendModel>>
ZlvSearchRecommendModel::listFromDataText(const QString &data) {
    // Held in a local because the string view below only points into these bytes and must not
    // outlive them. The text is parsed whole, without the trimming that SearchModel::fromDataText
    // does.
    const QByteArray bytes = data.toUtf8();
    const std::optional<ZlvJson> value =
        ZlvJsonText::parse(std::string_view(bytes.constData(), bytes.size()));
    if (!value)
        return std::nullopt;
    return zlvReadRecordList<ZlvSearchRecommendModel>(*value);
}
