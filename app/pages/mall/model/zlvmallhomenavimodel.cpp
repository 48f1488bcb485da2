/*
 * Reads a goods category from JSON, writes it back under the same three keys, and makes the
 * display item from it, with the selection supplied by the caller.
 */
#include "app/pages/mall/model/zlvmallhomenavimodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvMallHomeNaviModel> ZlvMallHomeNaviModel::fromJson(const ZlvJson &json) {
    ZlvJsonReader reader(json);
    ZlvMallHomeNaviModel model;
    reader.text("cateId", model.cateId, zlvRequired<QString>());
    reader.text("name", model.name, zlvRequired<QString>());
    reader.text("imagePath", model.imagePath, zlvRequired<QString>());
    // The reader gathers the outcome of all three reads, so one check suffices and a partly filled
    // model is not returned.
    if (!reader.ok())
        return std::nullopt;
    return model;
}

ZlvJson ZlvMallHomeNaviModel::toJson() const {
    ZlvJson json = ZlvJson::object();
    json["cateId"] = ZlvJsonWriter::text(cateId);
    json["name"] = ZlvJsonWriter::text(name);
    json["imagePath"] = ZlvJsonWriter::text(imagePath);
    return json;
}

std::shared_ptr<ZLVMallHomeItem> ZlvMallHomeNaviModel::mallHomeItem(bool selected) const {
    auto item = std::make_shared<ZLVMallHomeItem>();
    item->id = cateId;
    item->name = name;
    item->image = imagePath;
    item->selected = selected;
    return item;
}
