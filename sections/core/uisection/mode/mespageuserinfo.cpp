/*
 * Converts the member panel shown with a page or block between JSON and a record; HomeDataModel
 * and Child both use it, and their own reading fails when this one does.
 */
#include "sections/core/uisection/mode/mespageuserinfo.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<MesPageUserInfo> MesPageUserInfo::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    MesPageUserInfo r;
    ZlvJsonReader in(json);
    // The name and icon are taken with whatever JSON type they have, and toJson returns them
    // unchanged.
    in.anyAsIs("babyName", r.babyName);
    in.anyAsIs("userIcon", r.userIcon);
    // Must be an integer here, whereas the "isVip" of a block may have any type.
    in.integer("isVip", r.isVip, zlvRequired<std::int64_t>());
    in.text("isVipMessage", r.isVipMessage, text);
    in.text("notice", r.notice, text);
    in.text("noticeJumpUrl", r.noticeJumpUrl, text);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson MesPageUserInfo::toJson() const {
    return ZlvJson{
        {"babyName", babyName},
        {"userIcon", userIcon},
        {"isVip", isVip},
        {"isVipMessage", W::text(isVipMessage)},
        {"notice", W::text(notice)},
        {"noticeJumpUrl", W::text(noticeJumpUrl)},
    };
}
