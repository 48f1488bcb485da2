/*
 * Reads and writes a card by walking one table that ties each JSON key to its member, so both
 * directions use the same keys.
 */
#include "account/mine/model/cardlist.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

#include <array>
#include <utility>

using W = ZlvJsonWriter;

namespace {
using Field = QString CardList::*;
// A new text needs a member, a row here and a larger count. A count above the number of rows would
// leave null keys at the end, which both loops would then use.
constexpr std::array<std::pair<const char *, Field>, 11> kFields{{
    {"title", &CardList::title},
    {"subTitle", &CardList::subTitle},
    {"titleColor", &CardList::titleColor},
    {"subTitleColor", &CardList::subTitleColor},
    {"bgColor", &CardList::bgColor},
    {"image", &CardList::image},
    {"video", &CardList::video},
    {"subscript", &CardList::subscript},
    {"subscriptColor", &CardList::subscriptColor},
    {"eventType", &CardList::eventType},
    {"eventTarget", &CardList::eventTarget},
}};
} // namespace

std::optional<CardList> CardList::fromJson(const ZlvJson &json) {
    CardList r;
    ZlvJsonReader in(json);
    for (const auto &[key, field] : kFields)
        in.text(key, r.*field, zlvRequired<QString>());
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson CardList::toJson() const {
    ZlvJson out = ZlvJson::object();
    for (const auto &[key, field] : kFields)
        out[key] = W::text(this->*field);
    return out;
}
