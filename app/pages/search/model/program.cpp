/*
 * Converts a programme between JSON and its struct, with the same keys both ways. The fields are
 * read one after another and a single check at the end decides between the whole programme and
 * nothing. The groups are read through Group, which in turn reads their videos.
 */
#include "app/pages/search/model/program.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<Program> Program::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    Program r;
    ZlvJsonReader in(json);
    in.text("programName", r.programName, text);
    in.text("title", r.title, text);
    in.text("description", r.description, text);
    in.text("imageUrl", r.imageUrl, text);
    in.list<Group>("groups", r.groups, &Group::fromJson, true);
    // Unlike the groups, this value is kept as raw JSON, and toJson puts it back without
    // interpreting it.
    in.anyAsIs("videos", r.videos);
    in.text("type", r.type, text);
    in.text("skipType", r.skipType, text);
    in.text("itemId", r.itemId, text);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson Program::toJson() const {
    return ZlvJson{
        {"programName", W::text(programName)},
        {"title", W::text(title)},
        {"description", W::text(description)},
        {"imageUrl", W::text(imageUrl)},
        {"groups", zlvRecordListJson(groups)},
        {"videos", videos},
        {"type", W::text(type)},
        {"skipType", W::text(skipType)},
        {"itemId", W::text(itemId)},
    };
}
