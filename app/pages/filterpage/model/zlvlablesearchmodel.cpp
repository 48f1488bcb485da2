/*
 * Turns one album card into JSON and back through a single table that pairs each key with a
 * member. Reading and writing both loop over that table, so the two directions cannot drift apart
 * in their keys. Reading is all or nothing: one failed text gives no card.
 */
#include "app/pages/filterpage/model/zlvlablesearchmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

#include <array>
#include <utility>

namespace {
using Field = QString ZlvLableSearchModel::*;

// The keys in the order the service writes them.
constexpr std::array<std::pair<const char *, Field>, 11> kFields = {{
    {"title", &ZlvLableSearchModel::title},
    {"subTitle", &ZlvLableSearchModel::subTitle},
    {"titleColor", &ZlvLableSearchModel::titleColor},
    {"subTitleColor", &ZlvLableSearchModel::subTitleColor},
    {"bgColor", &ZlvLableSearchModel::bgColor},
    {"image", &ZlvLableSearchModel::image},
    {"video", &ZlvLableSearchModel::video},
    {"subscript", &ZlvLableSearchModel::subscript},
    {"subscriptColor", &ZlvLableSearchModel::subscriptColor},
    {"eventType", &ZlvLableSearchModel::eventType},
    {"eventTarget", &ZlvLableSearchModel::eventTarget},
}};
} // namespace

std::optional<ZlvLableSearchModel> ZlvLableSearchModel::fromJson(const ZlvJson &json) {
    ZlvLableSearchModel r;
    ZlvJsonReader in(json);
    // The loop runs on after a failed key; the reader remembers the failure, so one ok() check
    // after it covers all eleven.
    for (const auto &[key, field] : kFields)
        in.text(key, r.*field, zlvRequired<QString>());
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvLableSearchModel::toJson() const {
    ZlvJson json = ZlvJson::object();
    for (const auto &[key, field] : kFields)
        json[key] = ZlvJsonWriter::text(this->*field);
    return json;
}
