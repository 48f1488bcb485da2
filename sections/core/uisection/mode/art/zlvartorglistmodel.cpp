/*
 * Converts one organisation entry between JSON and a record, with six required keys and a loosely
 * typed "sort". ZlvArtSearchModel uses it for the elements of its "orgList".
 */
#include "sections/core/uisection/mode/art/zlvartorglistmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvArtOrgListModel> ZlvArtOrgListModel::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    ZlvArtOrgListModel r;
    ZlvJsonReader in(json);
    in.integer("orgId", r.orgId, zlvRequired<std::int64_t>());
    in.text("orgName", r.orgName, text);
    in.text("orgLogo", r.orgLogo, text);
    in.text("orgScore", r.orgScore, text);
    in.text("distance", r.distance, text);
    in.text("category", r.category, text);
    // Kept as a JSON value because no type is imposed on it; toJson puts the same value back
    // without the text conversion.
    in.anyAsIs("sort", r.sort);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtOrgListModel::toJson() const {
    return ZlvJson{
        {"orgId", orgId},
        {"orgName", W::text(orgName)},
        {"orgLogo", W::text(orgLogo)},
        {"orgScore", W::text(orgScore)},
        {"distance", W::text(distance)},
        {"category", W::text(category)},
        {"sort", sort},
    };
}
