/*
 * Converts the page data of a home tab between JSON and a record, and is the top of the nested
 * reading: the page reads its blocks with Child, each block reads its cards with BlockItem, and a
 * member panel may hang on the page or on a block. A failure at any of these levels travels up and
 * leaves no page. Most header keys match those of Child, but several differ in type, so the two
 * key lists can't simply be merged.
 */
#include "sections/core/uisection/mode/homedatamodel.h"

#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/zlvpagedatareader.h"

using W = ZlvJsonWriter;

std::optional<HomeDataModel> HomeDataModel::fromJson(const ZlvJson &json) {
    HomeDataModel r;
    ZlvPageDataReader in(json);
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
    // The page has no "hdLogoImg" between this key and "logoImg", although a block does; if the
    // input carries one, it isn't kept and toJson doesn't write it.
    in.text("backgroundImg", r.backgroundImg);
    in.text("flashImg", r.flashImg);
    in.text("flashNum", r.flashNum);
    in.text("extendedField1", r.extendedField1);
    in.text("extendedField2", r.extendedField2);
    in.text("extendedField3", r.extendedField3);
    in.text("extendedField4", r.extendedField4);
    in.text("extendedField5", r.extendedField5);
    // Read as an integer, where a block keeps the same key as any JSON value. The member can
    // therefore be compared as a number directly, with no type check.
    in.integer("nameShowFlag", r.nameShowFlag);
    in.text("hidePlayNum", r.hidePlayNum);
    in.text("elementDefaultUrl", r.elementDefaultUrl);
    in.text("elementClickedUrl", r.elementClickedUrl);
    // Integers on the page but texts in a block, for both height and width.
    in.integer("elementHeight", r.elementHeight);
    in.integer("elementWidth", r.elementWidth);
    in.integer("typeId", r.typeId);
    in.integer("imgTopshow", r.imgTopshow);
    in.integer("parentBlockId", r.parentBlockId);
    in.integer("blockType", r.blockType);
    in.text("blockNameLabelImg", r.blockNameLabelImg);
    in.integer("childCount", r.childCount);
    in.integer("sort", r.sort);
    in.integer("advType", r.advType);
    in.text("advIndex", r.advIndex);
    in.integer("canChange", r.canChange);
    in.text("moreLabel", r.moreLabel);
    // The one place where blocks are read. The final false lets the key be absent, but a block
    // that is present and unreadable fails the page; it isn't skipped. No depth counter is needed,
    // because Child reads its own "children" as text and so can't recurse.
    in.reader().list<Child>("children", r.children, Child::fromJson, false);
    // The reverse of a block: here "blockItems" is text and "children" is the list, so cards are
    // reached only through the blocks.
    in.text("blockItems", r.blockItems);
    in.text("appOs", r.appOs);
    in.integer("appVersion", r.appVersion);
    in.text("skipType", r.skipType);
    in.text("itemId", r.itemId);
    in.integer("status", r.status);
    in.text("advertisement", r.advertisement);
    // Shares its converter with Child, so a panel obeys the same required keys in both places;
    // absence of the whole panel is allowed.
    in.reader().object<MesPageUserInfo>("mesPageUserInfo", r.mesPageUserInfo, MesPageUserInfo::fromJson,
                                        false);
    in.integer("isVip", r.isVip);
    // Text here, while a block accepts any JSON value under "data".
    in.text("data", r.data);
    in.text("shareInfo", r.shareInfo);
    in.text("param", r.param);
    in.text("topPic", r.topPic);
    in.text("ruleButton", r.ruleButton);
    in.text("ruleJumpUrl", r.ruleJumpUrl);
    in.text("stageName", r.stageName);
    in.text("showPlay", r.showPlay);
    in.text("stageId", r.stageId);
    // Reached after the whole tree has been read, so one bad card in the last block still discards
    // the blocks already stored in r.
    if (!in.ok())
        return std::nullopt;
    return r;
}

// Rebuilds the tree downwards: the list helper writes the blocks, whose own toJson writes their
// cards. Integers are written as numbers, and a page without a member panel gets an explicit null
// for that key. Keys that no member holds don't survive a read followed by a write.
ZlvJson HomeDataModel::toJson() const {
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
        {"elementHeight", elementHeight},
        {"elementWidth", elementWidth},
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
        {"children", zlvRecordListJson(children)},
        {"blockItems", W::text(blockItems)},
        {"appOs", W::text(appOs)},
        {"appVersion", appVersion},
        {"skipType", W::text(skipType)},
        {"itemId", W::text(itemId)},
        {"status", status},
        {"advertisement", W::text(advertisement)},
        {"mesPageUserInfo", mesPageUserInfo ? mesPageUserInfo->toJson() : ZlvJson(nullptr)},
        {"isVip", isVip},
        {"data", W::text(data)},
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
