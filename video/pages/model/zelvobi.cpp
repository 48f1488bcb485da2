/*
 * Reads and writes the coin balance. An absent amount stays distinct from zero in both directions;
 * it is BuyVideoDialog that counts it as zero.
 */
#include "video/pages/model/zelvobi.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZelvoBi> ZelvoBi::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    ZelvoBi out;
    in.text("userId", out.userId);
    in.number("androidBal", out.androidBal);
    in.number("appleBal", out.appleBal);
    // One unreadable amount discards the other as well.
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson ZelvoBi::toJson() const {
    using W = ZlvJsonWriter;
    return ZlvJson{
        {"userId", W::optionalText(userId)},
        {"androidBal", W::optionalNumber(androidBal)},
        {"appleBal", W::optionalNumber(appleBal)},
    };
}
