/*
 * Converts one block of a home tab page between JSON and a record, sitting between HomeDataModel,
 * which reads its "children" with it, and BlockItem, which reads the cards. Plain keys pass
 * through ZlvPageDataReader, and the nested cards and member panel through the reader beneath it.
 * Both directions list the keys by hand, so a new field needs a member, a read and a write, or it
 * is lost on a round trip.
 */
#include "sections/core/uisection/mode/child.h"

#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/zlvpagedatareader.h"

using W = ZlvJsonWriter;

std::optional<Child> Child::fromJson(const ZlvJson &json) {
    Child r;
    ZlvPageDataReader in(json);
    // The only key of the block read as an integer; the other numeric ones below use any() and
    // keep whatever JSON type came.
    in.integer("blockId", r.blockId);
    in.text("blockName", r.blockName);
    in.text("subTitle", r.subTitle);
    in.text("blockIndex", r.blockIndex);
    in.text("jumpUrl", r.jumpUrl);
    in.text("h5Url", r.h5Url);
    in.text("jumpParam", r.jumpParam);
    in.text("tag", r.tag);
    in.text("background", r.background);
    in.text("styleValue", r.styleValue);
    in.text("logoImg", r.logoImg);
    in.text("hdLogoImg", r.hdLogoImg);
    in.text("backgroundImg", r.backgroundImg);
    in.text("flashImg", r.flashImg);
    in.text("flashNum", r.flashNum);
    in.text("extendedField1", r.extendedField1);
    in.text("extendedField2", r.extendedField2);
    in.text("extendedField3", r.extendedField3);
    in.text("extendedField4", r.extendedField4);
    in.text("extendedField5", r.extendedField5);
    // When the key is missing this holds an empty JSON text, not 0, so a caller has to check the
    // type before taking a number from it. The same goes for the other any() keys.
    in.any("nameShowFlag", r.nameShowFlag);
    in.text("hidePlayNum", r.hidePlayNum);
    in.text("elementDefaultUrl", r.elementDefaultUrl);
    in.text("elementClickedUrl", r.elementClickedUrl);
    // Height and width are texts in a block, while HomeDataModel reads the same two keys as
    // integers; code shared by the two records can't treat them alike.
    in.text("elementHeight", r.elementHeight);
    in.text("elementWidth", r.elementWidth);
    in.any("typeId", r.typeId);
    in.any("imgTopshow", r.imgTopshow);
    in.any("parentBlockId", r.parentBlockId);
    in.any("blockType", r.blockType);
    in.text("blockNameLabelImg", r.blockNameLabelImg);
    in.any("childCount", r.childCount);
    in.any("sort", r.sort);
    in.any("advType", r.advType);
    in.text("advIndex", r.advIndex);
    in.any("canChange", r.canChange);
    in.text("moreLabel", r.moreLabel);
    // Read as text, not as a list of blocks, which ends the nesting here: a page holds blocks and
    // a block holds cards, but no block holds further blocks.
    in.text("children", r.children);
    // Each card goes through BlockItem::fromJson. The key may be absent, but one unreadable card
    // fails this block and, through HomeDataModel, the page.
    in.reader().list<BlockItem>("blockItems", r.blockItems, BlockItem::fromJson, false);
    in.text("appOs", r.appOs);
    in.any("appVersion", r.appVersion);
    in.text("skipType", r.skipType);
    in.text("itemId", r.itemId);
    in.any("status", r.status);
    in.text("advertisement", r.advertisement);
    // The key is optional as a whole, yet once the panel is present its own required keys apply: a
    // panel without "notice" fails the block.
    in.reader().object<MesPageUserInfo>("mesPageUserInfo", r.mesPageUserInfo, MesPageUserInfo::fromJson,
                                        false);
    in.any("isVip", r.isVip);
    in.any("data", r.data);
    in.text("shareInfo", r.shareInfo);
    in.text("param", r.param);
    in.text("topPic", r.topPic);
    in.text("ruleButton", r.ruleButton);
    in.text("ruleJumpUrl", r.ruleJumpUrl);
    in.text("stageName", r.stageName);
    in.text("showPlay", r.showPlay);
    in.text("stageId", r.stageId);
    // The nested reads above went through in.reader(), and this one test covers them together with
    // the plain keys, so it must stay after the last read.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The members held as JSON values go out untouched, without W::text, so a "typeId" that came as
// the number 5 leaves as the number 5. An empty mesPageUserInfo is written as an explicit null
// under its key, not left out.
ZlvJson Child::toJson() const {
    return ZlvJson{
        {"blockId", blockId},
        {"blockName", W::text(blockName)},
        {"subTitle", W::text(subTitle)},
        {"blockIndex", W::text(blockIndex)},
        {"jumpUrl", W::text(jumpUrl)},
        {"h5Url", W::text(h5Url)},
        {"jumpParam", W::text(jumpParam)},
        {"tag", W::text(tag)},
        {"background", W::text(background)},
        {"styleValue", W::text(styleValue)},
        {"logoImg", W::text(logoImg)},
        {"hdLogoImg", W::text(hdLogoImg)},
        {"backgroundImg", W::text(backgroundImg)},
        {"flashImg", W::text(flashImg)},
        {"flashNum", W::text(flashNum)},
        {"extendedField1", W::text(extendedField1)},
        {"extendedField2", W::text(extendedField2)},
        {"extendedField3", W::text(extendedField3)},
        {"extendedField4", W::text(extendedField4)},
        {"extendedField5", W::text(extendedField5)},
        {"nameShowFlag", nameShowFlag},
        {"hidePlayNum", W::text(hidePlayNum)},
        {"elementDefaultUrl", W::text(elementDefaultUrl)},
        {"elementClickedUrl", W::text(elementClickedUrl)},
        {"elementHeight", W::text(elementHeight)},
        {"elementWidth", W::text(elementWidth)},
        {"typeId", typeId},
        {"imgTopshow", imgTopshow},
        {"parentBlockId", parentBlockId},
        {"blockType", blockType},
        {"blockNameLabelImg", W::text(blockNameLabelImg)},
        {"childCount", childCount},
        {"sort", sort},
        {"advType", advType},
        {"advIndex", W::text(advIndex)},
        {"canChange", canChange},
        {"moreLabel", W::text(moreLabel)},
        {"children", W::text(children)},
        {"blockItems", zlvRecordListJson(blockItems)},
        {"appOs", W::text(appOs)},
        {"appVersion", appVersion},
        {"skipType", W::text(skipType)},
        {"itemId", W::text(itemId)},
        {"status", status},
        {"advertisement", W::text(advertisement)},
        {"mesPageUserInfo", mesPageUserInfo ? mesPageUserInfo->toJson() : ZlvJson(nullptr)},
        {"isVip", isVip},
        {"data", data},
        {"shareInfo", W::text(shareInfo)},
        {"param", W::text(param)},
        {"topPic", W::text(topPic)},
        {"ruleButton", W::text(ruleButton)},
        {"ruleJumpUrl", W::text(ruleJumpUrl)},
        {"stageName", W::text(stageName)},
        {"showPlay", W::text(showPlay)},
        {"stageId", W::text(stageId)},
    };
}
