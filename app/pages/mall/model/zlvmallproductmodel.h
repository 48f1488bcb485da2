#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// One goods entry ("list" of the goods lists). Every key of the answer is read and its kind
// tested; the seven that the goods cards show are kept. Prices must be written as decimals.
struct ZlvMallProductModel {
    QString mallGoodsId;
    QString mallGoodsName;
    QString mallGoodsDes;
    double oriPrice = 0.0; // price before discount
    double perPrice = 0.0; // selling price
    QString mallGoodsEspImg;
    std::int64_t totalsales = 0;

    [[nodiscard]] static std::optional<ZlvMallProductModel> fromJson(const ZlvJson &json);
    // The goods item: every kept value.
    [[nodiscard]] std::shared_ptr<ZLVMallHomeItem> mallHomeItem() const;
    // The goods items of the "list" of a goods answer's body, in order; nothing when it is not
    // there or one entry cannot be read.
    [[nodiscard]] static std::optional<ZLVMallHomeItemList> goodsItemsOf(const ZlvJson &body);
};
