/*
 * Converts one sort order, a number with its label, to and from JSON; reading gives nullopt unless
 * both keys pass the reader's checks, so no half-filled order gets out.
 */
#include "app/pages/art/model/zlvartorderlistmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvArtOrderListModel> ZlvArtOrderListModel::fromJson(const ZlvJson &json) {
    ZlvArtOrderListModel r;
    ZlvJsonReader in(json);
    in.integer("order", r.order, zlvRequired<std::int64_t>());
    in.text("orderName", r.orderName, zlvRequired<QString>());
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtOrderListModel::toJson() const {
    return ZlvJson{{"order", order}, {"orderName", ZlvJsonWriter::text(orderName)}};
}
