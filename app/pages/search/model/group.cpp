/*
 * Reads an episode group from JSON and writes it back under the same three keys. The reader is
 * asked once, after the last field, so a partly filled group is not handed out.
 */
#include "app/pages/search/model/group.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<Group> Group::fromJson(const ZlvJson &json) {
    Group r;
    ZlvJsonReader in(json);
    in.text("groupName", r.groupName, zlvRequired<QString>());
    in.integer("markSort", r.markSort, zlvRequired<std::int64_t>());
    in.list<Video>("videos", r.videos, &Video::fromJson, true);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson Group::toJson() const {
    return ZlvJson{
        {"groupName", ZlvJsonWriter::text(groupName)},
        {"markSort", markSort},
        {"videos", zlvRecordListJson(videos)},
    };
}
