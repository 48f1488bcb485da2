/*
 * Reads a label tree by recursion and writes it back the same way. The public entry starts the
 * count of levels at 1, and each child is read one level deeper than its parent.
 */
#include "app/pages/filterpage/model/zlvvideolables.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvVideoLables> ZlvVideoLables::fromJson(const ZlvJson &json) {
    return read(json, 1);
}

std::optional<ZlvVideoLables> ZlvVideoLables::read(const ZlvJson &json, int level) {
    // Checked before anything is read: a node at level 32 passes, its child at level 33 fails.
    if (level > kMaxDepth)
        return std::nullopt;
    ZlvVideoLables r;
    ZlvJsonReader in(json);
    in.text("name", r.name, zlvRequired<QString>());
    in.text("label", r.label, zlvRequired<QString>());
    in.integer("sort", r.sort, zlvRequired<std::int64_t>());
    if (!in.ok())
        return std::nullopt;
    // A missing or null list leaves the optional unset, which is how toJson knows to write null.
    const auto children = json.find("children");
    if (children != json.end() && !children->is_null()) {
        std::vector<ZlvVideoLables> list;
        in.list<ZlvVideoLables>(
            "children", list, [level](const ZlvJson &child) { return read(child, level + 1); }, true);
        if (!in.ok())
            return std::nullopt;
        r.children = std::move(list);
    }
    return r;
}

ZlvJson ZlvVideoLables::toJson() const {
    ZlvJson json{
        {"name", ZlvJsonWriter::text(name)},
        {"label", ZlvJsonWriter::text(label)},
        {"sort", sort},
    };
    json["children"] = children ? zlvRecordListJson(*children) : ZlvJson();
    return json;
}
