/*
 * Reads a category page section and makes a banner item from it. fromJson passes over the full set
 * of keys but stores just the name, image and jump id in the model; the rest go into throwaway
 * variables, so that their kinds still decide whether the section is accepted.
 */
#include "app/pages/mall/model/zlvmallotherbannermodel.h"

#include "platform/json/zlvjsonreader.h"

#include <cstdint>

std::optional<ZlvMallOtherBannerModel> ZlvMallOtherBannerModel::fromJson(const ZlvJson &json) {
    ZlvJsonReader reader(json);
    ZlvMallOtherBannerModel model;
    // Values read only for their kind.
    ZlvJson any;
    // Shared by many reads, each of which may overwrite the last, so nothing may rely on their
    // contents afterwards.
    QString text;
    std::int64_t integer = 0;
    bool flag = false;
    reader.any("modifyTime", any, zlvOr<ZlvJson>(nullptr));
    reader.any("createTime", any, zlvOr<ZlvJson>(nullptr));
    reader.integer("id", integer, zlvOr<std::int64_t>(0));
    // Neither date is kept, yet both are required: a section without one of them is refused.
    // Removing these reads would change which answers are accepted.
    reader.text("createDate", text, zlvRequired<QString>());
    reader.text("modifyDate", text, zlvRequired<QString>());
    reader.integer("sort", integer, zlvOr<std::int64_t>(0));
    reader.integer("grade", integer, zlvOr<std::int64_t>(0));
    reader.integer("columns", integer, zlvOr<std::int64_t>(0));
    reader.any("isScoreSection", any, zlvOr<ZlvJson>(nullptr));
    reader.any("posType", any, zlvOr<ZlvJson>(nullptr));
    reader.any("mesBeans", any, zlvOr<ZlvJson>(nullptr));
    reader.integer("chantCate", integer, zlvOr<std::int64_t>(0));
    reader.text("name", model.name, zlvOr(QString()));
    reader.any("treePath", any, zlvOr<ZlvJson>(nullptr));
    reader.any("parent", any, zlvOr<ZlvJson>(nullptr));
    reader.text("imagePath", model.imagePath, zlvOr(QString()));
    reader.text("chantId", text, zlvOr(QString()));
    reader.text("style", text, zlvOr(QString()));
    reader.integer("jumpType", integer, zlvOr<std::int64_t>(0));
    reader.text("jumpId", model.jumpId, zlvOr(QString()));
    reader.any("mallGoodsResDTOList", any, zlvOr<ZlvJson>(nullptr));
    reader.flag("del", flag, zlvOr(false));
    if (!reader.ok())
        return std::nullopt;
    return model;
}

std::shared_ptr<ZLVMallHomeItem> ZlvMallOtherBannerModel::mallHomeItem() const {
    auto item = std::make_shared<ZLVMallHomeItem>();
    // The item's id is the jump target, not the section's own "id", which fromJson reads and
    // drops.
    item->id = jumpId;
    item->name = name;
    item->image = imagePath;
    return item;
}
