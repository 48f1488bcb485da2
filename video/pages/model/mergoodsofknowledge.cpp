/*
 * Reads and writes the goods record under five keys, giving no record at all when the reader
 * reports a problem.
 */
#include "video/pages/model/mergoodsofknowledge.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<MerGoodsOfKnowledge> MerGoodsOfKnowledge::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    MerGoodsOfKnowledge out;
    in.text("id", out.id);
    in.text("merId", out.merId);
    in.text("type", out.type);
    in.number("salesPrice", out.salesPrice);
    // Taken without asking for a type, unlike the text and number fields, because toJson must hand
    // the same value back.
    in.anyAsIs("salesProm", out.salesProm);
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson MerGoodsOfKnowledge::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"id", W::optionalText(id)},     {"merId", W::optionalText(merId)},
        {"type", W::optionalText(type)}, {"salesPrice", W::optionalNumber(salesPrice)},
        {"salesProm", salesProm},
    };
}
