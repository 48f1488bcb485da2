/*
 * Turns the body of the user query's answer into a typed profile and back. ZLVUserInfoViewModel
 * passes the envelope's body to fromJson and takes the VIP flag, baby name, avatar and level icon
 * from the result. A std::nullopt from here marks that user query as failed, which lets a later
 * queryMesUserInfoAfterFailure() ask again. The key strings in fromJson and toJson have to stay in
 * step, or a written record no longer reads back.
 */
#include "network/user_infos/zlvquerymesuserinfomodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvQueryMesUserInfoModel> ZlvQueryMesUserInfoModel::fromJson(const ZlvJson &json) {
    // One requirement object per type, shared by the reads below; passing another one to a single
    // read loosens that member alone.
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvQueryMesUserInfoModel r;
    ZlvJsonReader in(json);
    // Kept as raw JSON, so no C++ type is imposed on the value; the other anyAsIs members are
    // treated alike.
    in.anyAsIs("id", r.id);
    in.text("userId", r.userId, text);
    in.integer("mesLev", r.mesLev, integer);
    in.integer("mesExp", r.mesExp, integer);
    in.integer("levMaxExp", r.levMaxExp, integer);
    in.text("mesLevName", r.mesLevName, text);
    in.text("nextMesLevName", r.nextMesLevName, text);
    // Taken as sent, not worked out from the two values above: with mesExp 30, levMaxExp 100 and a
    // sent expDiffer of 60, the record holds 60.
    in.integer("expDiffer", r.expDiffer, integer);
    in.text("babyName", r.babyName, text);
    in.text("userIcon", r.userIcon, text);
    in.text("zelId", r.zelId, text);
    in.anyAsIs("sign", r.sign);
    in.text("levIcon", r.levIcon, text);
    in.integer("mesBeans", r.mesBeans, integer);
    in.integer("fansNumber", r.fansNumber, integer);
    in.integer("followNumber", r.followNumber, integer);
    in.integer("likesNumber", r.likesNumber, integer);
    in.integer("getLisksNumber", r.getLisksNumber, integer);
    // Stays a number here. The view model turns it into a flag with isVip >= 1, so 0 gives false
    // while 1 and 2 give true, and true starts the VIP query.
    in.integer("isVip", r.isVip, integer);
    in.integer("commentCount", r.commentCount, integer);
    in.integer("newFansCount", r.newFansCount, integer);
    in.integer("newLikeCount", r.newLikeCount, integer);
    // Raw JSON, unlike the integer counters around it; code that needs a number has to check the
    // value's type first.
    in.anyAsIs("newCommentCount", r.newCommentCount);
    in.integer("newMessageCount", r.newMessageCount, integer);
    in.integer("actWorksCount", r.actWorksCount, integer);
    // Also stored as sent; it is not summed from the separate counters, so the two can differ.
    in.integer("totalNewCount", r.totalNewCount, integer);
    in.integer("waitPayCount", r.waitPayCount, integer);
    in.integer("waitDeliverCount", r.waitDeliverCount, integer);
    in.integer("waitTakeCount", r.waitTakeCount, integer);
    in.integer("waitCommentCount", r.waitCommentCount, integer);
    in.anyAsIs("badgeInfo", r.badgeInfo);
    in.integer("shopFollow", r.shopFollow, integer);
    in.integer("goodsCollect", r.goodsCollect, integer);
    in.integer("coupons", r.coupons, integer);
    in.integer("browseHistory", r.browseHistory, integer);
    in.integer("payment", r.payment, integer);
    in.integer("shipment", r.shipment, integer);
    in.integer("androidBal", r.androidBal, integer);
    in.integer("receveGoods", r.receveGoods, integer);
    in.integer("appleBal", r.appleBal, integer);
    in.integer("evaluate", r.evaluate, integer);
    in.integer("refund", r.refund, integer);
    in.integer("balance", r.balance, integer);
    in.anyAsIs("realName", r.realName);
    // One failed read anywhere above costs the whole profile, even for a counter no page shows.
    // Making a new member required therefore makes the user query fail whenever the service leaves
    // it out.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// Text goes through the writer, while integers and raw JSON members are put in directly. A member
// added to fromJson needs its line here too.
ZlvJson ZlvQueryMesUserInfoModel::toJson() const {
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
        {"zelId", W::text(zelId)},
        {"sign", sign},
        {"levIcon", W::text(levIcon)},
        {"mesBeans", mesBeans},
        {"fansNumber", fansNumber},
        {"followNumber", followNumber},
        {"likesNumber", likesNumber},
        {"getLisksNumber", getLisksNumber},
        {"isVip", isVip},
        {"commentCount", commentCount},
        {"newFansCount", newFansCount},
        {"newLikeCount", newLikeCount},
        {"newCommentCount", newCommentCount},
        {"newMessageCount", newMessageCount},
        {"actWorksCount", actWorksCount},
        {"totalNewCount", totalNewCount},
        {"waitPayCount", waitPayCount},
        {"waitDeliverCount", waitDeliverCount},
        {"waitTakeCount", waitTakeCount},
        {"waitCommentCount", waitCommentCount},
        {"badgeInfo", badgeInfo},
        {"shopFollow", shopFollow},
        {"goodsCollect", goodsCollect},
        {"coupons", coupons},
        {"browseHistory", browseHistory},
        {"payment", payment},
        {"shipment", shipment},
        {"androidBal", androidBal},
        {"receveGoods", receveGoods},
        {"appleBal", appleBal},
        {"evaluate", evaluate},
        {"refund", refund},
        {"balance", balance},
        {"realName", realName},
    };
}
