/*
 * Converts a knowledge video record from and to JSON under the same key names in both directions.
 * Reading collects all fields first and judges the outcome once at the end. A new field has to be
 * added to the struct, to fromJson and to toJson, while the defaulted comparison picks it up by
 * itself.
 */
#include "video/pages/model/eduvideoinfo.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<EduVideoInfo> EduVideoInfo::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    EduVideoInfo out;
    in.text("knowledgeId", out.knowledgeId);
    in.text("knowledgeName", out.knowledgeName);
    in.text("knowledgeDetail", out.knowledgeDetail);
    in.number("playNum", out.playNum);
    in.number("needPay", out.needPay);
    in.text("goodsId", out.goodsId);
    in.flag("alreadyBuy", out.alreadyBuy);
    in.number("knowledgeType", out.knowledgeType);
    in.object<MerGoodsOfKnowledge>("merGoodsOfKnowledge", out.merGoodsOfKnowledge,
                                   &MerGoodsOfKnowledge::fromJson, false);
    in.flag("knowledgeCollectStatus", out.knowledgeCollectStatus);
    in.text("bundleId", out.bundleId);
    in.text("coverUrl", out.coverUrl);
    in.text("alyId", out.alyId);
    in.text("itemId", out.itemId);
    in.text("freeScope", out.freeScope);
    in.text("title", out.title);
    // The reader is asked once, after the last field, so a problem with one field discards the
    // whole record instead of returning it half filled.
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson EduVideoInfo::toJson() const {
    using W = ZlvJsonWriter;
    // These keys are written even when their field is empty; the ZlvJsonWriter helpers choose the
    // value that stands for an absent one.
    ZlvJson out{
        {"knowledgeId", W::optionalText(knowledgeId)},
        {"knowledgeName", W::optionalText(knowledgeName)},
        {"knowledgeDetail", W::optionalText(knowledgeDetail)},
        {"playNum", W::optionalNumber(playNum)},
        {"needPay", W::optionalNumber(needPay)},
        {"goodsId", W::optionalText(goodsId)},
        {"alreadyBuy", W::optionalScalar(alreadyBuy)},
        {"knowledgeType", W::optionalNumber(knowledgeType)},
    };
    // The initializer list above ends here because it cannot leave out an entry conditionally.
    if (merGoodsOfKnowledge)
        out["merGoodsOfKnowledge"] = merGoodsOfKnowledge->toJson();
    out["knowledgeCollectStatus"] = W::optionalScalar(knowledgeCollectStatus);
    out["bundleId"] = W::optionalText(bundleId);
    out["coverUrl"] = W::optionalText(coverUrl);
    out["alyId"] = W::optionalText(alyId);
    out["itemId"] = W::optionalText(itemId);
    out["freeScope"] = W::optionalText(freeScope);
    out["title"] = W::optionalText(title);
    return out;
}
