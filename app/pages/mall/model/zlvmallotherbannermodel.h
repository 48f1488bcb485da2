#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QString>
#include <memory>
#include <optional>

// One section of a category page ("merMallGoodsSectionList"). Every key of the answer is read and
// its kind tested; only the three that the banner shows are kept.
struct ZlvMallOtherBannerModel {
    QString name;
    QString imagePath;
    QString jumpId;

    [[nodiscard]] static std::optional<ZlvMallOtherBannerModel> fromJson(const ZlvJson &json);
    // id jumpId, name, image imagePath.
    [[nodiscard]] std::shared_ptr<ZLVMallHomeItem> mallHomeItem() const;
};
