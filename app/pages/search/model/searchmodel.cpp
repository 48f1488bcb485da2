/*
 * Turns the text of a search answer into counts, programmes and videos, and writes them back to
 * JSON. fromDataText cuts the text down to the inner object, parses it and passes it to fromJson,
 * which gives a whole result or nothing.
 */
#include "app/pages/search/model/searchmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"
#include "platform/services/zlvjsontext.h"

std::optional<SearchModel> SearchModel::fromJson(const ZlvJson &json) {
    SearchModel r;
    ZlvJsonReader in(json);
    in.integer("totalCount", r.totalCount, zlvRequired<std::int64_t>());
    in.integer("videoCount", r.videoCount, zlvRequired<std::int64_t>());
    in.list<Program>("programs", r.programs, &Program::fromJson, true);
    in.list<Video>("videos", r.videos, &Video::fromJson, true);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson SearchModel::toJson() const {
    return ZlvJson{
        {"totalCount", totalCount},
        {"videoCount", videoCount},
        {"programs", zlvRecordListJson(programs)},
        {"videos", zlvRecordListJson(videos)},
    };
}

std::optional<SearchModel> SearchModel::fromDataText(const QString &data) {
    if (data.size() < 2)
        return std::nullopt;
    // The nine units of [{"a":1}] become the seven of {"a":1}. An empty array, [], passes the
    // length check but leaves an empty text, which is not JSON.
    const QByteArray inner = data.mid(1, data.size() - 2).toUtf8();
    const std::optional<ZlvJson> value =
        ZlvJsonText::parse(std::string_view(inner.constData(), inner.size()));
    if (!value || !value->is_object())
        return std::nullopt;
    return fromJson(*value);
}
