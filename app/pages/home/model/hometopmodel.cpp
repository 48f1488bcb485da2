/*
 * Turns one element of the tab list from JSON into a HomeTopModel and back. Reading runs each
 * field through one ZlvJsonReader and asks for the verdict once at the end. Writing uses the same
 * keys, so a field added on one side needs its twin on the other. Fields held as ZlvJson are read
 * with any() and written back as they are.
 */
#include "app/pages/home/model/hometopmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<HomeTopModel> HomeTopModel::fromJson(const ZlvJson &json) {
    // Each fallback below is what a field gets when its key is absent or null, so a missing
    // "subTitle" ends as a JSON null and a missing "elementWidth" as a JSON empty text.
    const auto text = zlvOr(QString());
    const auto integer = zlvOr<std::int64_t>(0);
    const auto nullValue = zlvOr(ZlvJson());
    const auto emptyText = zlvOr(ZlvJson(""));
    HomeTopModel r;
    ZlvJsonReader in(json);
    in.integer("blockId", r.blockId, integer);
    in.text("blockName", r.blockName, zlvRequired<QString>());
    in.any("subTitle", r.subTitle, nullValue);
    in.text("blockIndex", r.blockIndex, text);
    in.text("jumpUrl", r.jumpUrl, text);
    // Used as the web address of the tab, so it has to be a text when it is there at all.
    in.text("h5Url", r.h5Url, text);
    in.text("jumpParam", r.jumpParam, text);
    in.any("tag", r.tag, nullValue);
    in.text("background", r.background, text);
    in.text("styleValue", r.styleValue, text);
    in.any("logoImg", r.logoImg, nullValue);
    in.text("backgroundImg", r.backgroundImg, text);
    in.text("flashImg", r.flashImg, text);
    in.text("flashNum", r.flashNum, text);
    in.text("extendedField1", r.extendedField1, text);
    in.text("extendedField2", r.extendedField2, text);
    in.text("extendedField3", r.extendedField3, text);
    in.text("extendedField4", r.extendedField4, text);
    in.text("extendedField5", r.extendedField5, text);
    in.integer("nameShowFlag", r.nameShowFlag, integer);
    // This falls back to "" rather than null to match the initial value in the header, as do the
    // element height and width.
    in.any("hidePlayNum", r.hidePlayNum, emptyText);
    in.text("elementDefaultUrl", r.elementDefaultUrl, text);
    in.text("elementClickedUrl", r.elementClickedUrl, text);
    in.any("elementHeight", r.elementHeight, emptyText);
    in.any("elementWidth", r.elementWidth, emptyText);
    in.integer("typeId", r.typeId, integer);
    in.integer("imgTopshow", r.imgTopshow, integer);
    // Checked once after the last read: a field that fails does not stop the reads after it, and
    // the partly filled model is dropped here.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson HomeTopModel::toJson() const {
    // Keys that were absent on reading are written too, with their defaults: an element read from
    // a lone "blockName" comes back with "blockId" 0 and "subTitle" null.
    return ZlvJson{
        {"blockId", blockId},
        {"blockName", W::text(blockName)},
        {"subTitle", subTitle},
        {"blockIndex", W::text(blockIndex)},
        {"jumpUrl", W::text(jumpUrl)},
        {"h5Url", W::text(h5Url)},
        {"jumpParam", W::text(jumpParam)},
        {"tag", tag},
        {"background", W::text(background)},
        {"styleValue", W::text(styleValue)},
        {"logoImg", logoImg},
        {"backgroundImg", W::text(backgroundImg)},
        {"flashImg", W::text(flashImg)},
        {"flashNum", W::text(flashNum)},
        {"extendedField1", W::text(extendedField1)},
        {"extendedField2", W::text(extendedField2)},
        {"extendedField3", W::text(extendedField3)},
        {"extendedField4", W::text(extendedField4)},
        {"extendedField5", W::text(extendedField5)},
        {"nameShowFlag", nameShowFlag},
        {"hidePlayNum", hidePlayNum},
        {"elementDefaultUrl", W::text(elementDefaultUrl)},
        {"elementClickedUrl", W::text(elementClickedUrl)},
        {"elementHeight", elementHeight},
        {"elementWidth", elementWidth},
        {"typeId", typeId},
        {"imgTopshow", imgTopshow},
    };
}
