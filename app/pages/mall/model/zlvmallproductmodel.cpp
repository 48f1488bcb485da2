/*
 * Reads shop products and turns them into display items. goodsItemsOf is the entry point for a
 * whole answer: it has the records under "list" read through fromJson, then maps each with
 * mallHomeItem. fromJson tests many more keys than it stores; the seven fields it fills are
 * exactly those that mallHomeItem copies. To show another value, give it a field, point its read
 * at that field instead of a throwaway variable, and copy it in mallHomeItem.
 */
#include "app/pages/mall/model/zlvmallproductmodel.h"

#include "platform/json/zlvjsonreader.h"

std::optional<ZlvMallProductModel> ZlvMallProductModel::fromJson(const ZlvJson &json) {
    ZlvJsonReader reader(json);
    ZlvMallProductModel model;
    // Values read only for their kind.
    QString text;
    // These take the values that are not kept. They are reused from read to read, so what they
    // hold at the end has no meaning.
    double decimal = 0.0;
    std::int64_t integer = 0;
    bool flag = false;
    ZlvJson any;
    ZlvJson list;
    const auto none = zlvOr<ZlvJson>(nullptr);
    reader.text("mallGoodsId", model.mallGoodsId, zlvOr(QString()));
    // This price is tested as a number but not kept; the two prices that reach the display item
    // are oriPrice and perPrice.
    reader.real("strategyPrice", decimal, zlvOr(0.0));
    reader.text("mallGoodsName", model.mallGoodsName, zlvOr(QString()));
    reader.text("mallGoodsDes", model.mallGoodsDes, zlvOr(QString()));
    reader.integer("bigCategory", integer, zlvOr<std::int64_t>(0));
    reader.integer("smallCategory", integer, zlvOr<std::int64_t>(0));
    reader.text("categoryName", text, zlvOr(QString()));
    reader.any("sellType", any, none);
    reader.any("chantId", any, none);
    reader.any("isCoupon", any, none);
    reader.any("couponExplain", any, none);
    reader.any("isMemberDiscount", any, none);
    reader.any("mallGoodsType", any, none);
    reader.text("buyType", text, zlvOr(QString()));
    reader.integer("beansPrice", integer, zlvOr<std::int64_t>(0));
    reader.any("mallGoodsAmount", any, none);
    reader.any("mallGoodsBalance", any, none);
    reader.integer("mallGoodsShowAmount", integer, zlvOr<std::int64_t>(0));
    reader.any("userBuyLimit", any, none);
    // A missing price becomes 0.0 rather than a failure, so a 0 in the item can mean either a
    // price of zero or no price given.
    reader.real("oriPrice", model.oriPrice, zlvOr(0.0));
    reader.real("perPrice", model.perPrice, zlvOr(0.0));
    reader.any("beginTime", any, none);
    reader.any("endTime", any, none);
    reader.any("afterSaleDes", any, none);
    reader.any("shareTitle", any, none);
    reader.any("shareTxt", any, none);
    reader.any("mallGoodsShareImg", any, none);
    reader.any("mallGoodsStatus", any, none);
    reader.any("mallGoodsDetails", any, none);
    reader.any("mallGoodsListImg", any, none);
    reader.text("mallGoodsEspImg", model.mallGoodsEspImg, zlvOr(QString()));
    reader.integer("soldAmount", integer, zlvOr<std::int64_t>(0));
    reader.any("periodEndTime", any, none);
    reader.array("qualityRspDTO", list, false);
    reader.any("currentSeckill", any, none);
    reader.any("futureSeckill", any, none);
    reader.array("chantCoupons", list, true);
    reader.array("goodsCoupons", list, true);
    reader.any("estimateAvgLevel", any, none);
    reader.array("goodsSkuList", list, true);
    reader.any("appSpecOptRspDtos", any, none);
    reader.text("mallGoodsLabel", text, zlvOr(QString()));
    reader.any("sendAddress", any, none);
    reader.any("sendAddressV2", any, none);
    reader.any("sendAddressV3", any, none);
    reader.any("groupid", any, none);
    reader.any("groupName", any, none);
    reader.any("sellpoint", any, none);
    reader.any("fareid", any, none);
    reader.any("fareprice", any, none);
    reader.any("costprice", any, none);
    // This sales figure is the one that is kept; soldAmount above is read into a throwaway
    // variable.
    reader.integer("totalsales", model.totalsales, zlvOr<std::int64_t>(0));
    reader.any("viewtotal", any, none);
    reader.any("browtotal", any, none);
    reader.any("serviceNumber", any, none);
    reader.integer("recommendStatus", integer, zlvOr<std::int64_t>(0));
    reader.any("createTime", any, none);
    reader.any("estimateNum", any, none);
    reader.any("imageUrl", any, none);
    reader.any("videoUrl", any, none);
    reader.any("resId", any, none);
    reader.any("resourceCover", any, none);
    reader.any("playTime", any, none);
    reader.any("videoInfo", any, none);
    reader.any("jumpType", any, none);
    reader.any("jumpId", any, none);
    // Required although its value is not kept: a product without newFlag is refused, whereas one
    // without a name or price is still accepted.
    reader.flag("newFlag", flag, zlvRequired<bool>());
    reader.any("recomLevel", any, none);
    reader.any("videoId", any, none);
    reader.any("tag", any, none);
    reader.any("isScoreGoods", any, none);
    // Failures are collected in the reader and asked for once, after the last key, so a read added
    // below this check would not count.
    if (!reader.ok())
        return std::nullopt;
    return model;
}

std::shared_ptr<ZLVMallHomeItem> ZlvMallProductModel::mallHomeItem() const {
    auto item = std::make_shared<ZLVMallHomeItem>();
    item->id = mallGoodsId;
    item->name = mallGoodsName;
    item->desc = mallGoodsDes;
    item->image = mallGoodsEspImg;
    item->oriPrice = oriPrice;
    item->perPrice = perPrice;
    item->totalSales = totalsales;
    return item;
}

std::optional<ZLVMallHomeItemList> ZlvMallProductModel::goodsItemsOf(const ZlvJson &body) {
    const auto goods =
        ZlvJsonReader::records<ZlvMallProductModel>(body, "list", &ZlvMallProductModel::fromJson);
    // Kept apart from an empty result: a list that was read but holds no products gives an empty
    // item list, not nullopt.
    if (!goods)
        return std::nullopt;
    ZLVMallHomeItemList items;
    items.reserve(goods->size());
    // Items come out in the order of the records, one for each product.
    for (const ZlvMallProductModel &product : *goods)
        items.push_back(product.mallHomeItem());
    return items;
}
