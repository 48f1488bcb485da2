/*
 * Turns the body of the VIP query's answer into a typed record and back, including two lists of
 * nested records. The view model runs this query after a user query that found membership, then
 * builds its expiry text from expireTime and keeps the record as vipInfo(). When fromJson returns
 * std::nullopt, the view model leaves its text and record as they were and does not notify its
 * listeners.
 */
#include "network/user_infos/zlvqueryvipinfomodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvQueryVipInfoModel> ZlvQueryVipInfoModel::fromJson(const ZlvJson &json) {
    // Shared by the text reads below; the date has a requirement of its own type.
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvQueryVipInfoModel r;
    ZlvJsonReader in(json);
    in.anyAsIs("id", r.id);
    in.text("userId", r.userId, text);
    in.integer("mesLev", r.mesLev, integer);
    in.integer("mesExp", r.mesExp, integer);
    in.integer("levMaxExp", r.levMaxExp, integer);
    in.text("mesLevName", r.mesLevName, text);
    in.text("nextMesLevName", r.nextMesLevName, text);
    in.integer("expDiffer", r.expDiffer, integer);
    in.text("babyName", r.babyName, text);
    in.text("userIcon", r.userIcon, text);
    in.text("levIcon", r.levIcon, text);
    in.integer("mesBeans", r.mesBeans, integer);
    in.integer("shopFollow", r.shopFollow, integer);
    // Parsed into a ZlvDateTime because the view model formats its calendar day. That day is taken
    // without conversion to local time, so an expiry at 23:30 UTC keeps its UTC day.
    in.date("expireTime", r.expireTime, zlvRequired<ZlvDateTime>());
    // Kept in the record only: the view model's isVip() comes from the user query, not from this
    // answer.
    in.integer("isVip", r.isVip, integer);
    in.integer("timeBonusAmount", r.timeBonusAmount, integer);
    in.integer("shoppingCouponAmount", r.shoppingCouponAmount, integer);
    in.integer("viewingTicketAmount", r.viewingTicketAmount, integer);
    in.integer("welfareTicketAmount", r.welfareTicketAmount, integer);
    in.integer("giftTicketAmount", r.giftTicketAmount, integer);
    // Two levels deep: each group's fromJson reads its own entries in turn.
    in.list<PrivilegeList>("privilegeList", r.privilegeList, PrivilegeList::fromJson, true);
    // Flat entries read directly, without a group around them.
    in.list<WelfarePrivilegeListElement>("welfarePrivilegeList", r.welfarePrivilegeList,
                                         WelfarePrivilegeListElement::fromJson, true);
    // Without this check a record with an unread expiry could reach the page as a valid
    // membership.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The date and both lists need converting back to JSON; the integers and the raw id go in as they
// are.
ZlvJson ZlvQueryVipInfoModel::toJson() const {
    return ZlvJson{
        {"id", id},
        {"userId", W::text(userId)},
        {"mesLev", mesLev},
        {"mesExp", mesExp},
        {"levMaxExp", levMaxExp},
        {"mesLevName", W::text(mesLevName)},
        {"nextMesLevName", W::text(nextMesLevName)},
        {"expDiffer", expDiffer},
        {"babyName", W::text(babyName)},
        {"userIcon", W::text(userIcon)},
        {"levIcon", W::text(levIcon)},
        {"mesBeans", mesBeans},
        {"shopFollow", shopFollow},
        {"expireTime", W::date(expireTime)},
        {"isVip", isVip},
        {"timeBonusAmount", timeBonusAmount},
        {"shoppingCouponAmount", shoppingCouponAmount},
        {"viewingTicketAmount", viewingTicketAmount},
        {"welfareTicketAmount", welfareTicketAmount},
        {"giftTicketAmount", giftTicketAmount},
        {"privilegeList", zlvRecordListJson(privilegeList)},
        {"welfarePrivilegeList", zlvRecordListJson(welfarePrivilegeList)},
    };
}
