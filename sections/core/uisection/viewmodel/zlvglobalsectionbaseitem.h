#pragma once

#include <QString>
#include <optional>

// The base of every card of a section. Each text stays unset until a section's constructor
// sets it; card classes derive from it and add their own fields.
struct ZLVGlobalSectionBaseItem {
    virtual ~ZLVGlobalSectionBaseItem();

    std::optional<QString> id;        // the card's object, used by a few sections
    std::optional<QString> itemTitle; // title line
    std::optional<QString> itemDesc;  // description line
    std::optional<QString> imgUrl;    // picture address, without the resize suffix
    std::optional<QString> jumpUrl;   // route URI, web address, route name or path with query
    std::optional<QString> detailId;  // the target's id (video, knowledge item, goods, category)
    std::optional<QString> skipType;  // kind of the target: a jump kind code, "orvex", or other

    bool operator==(const ZLVGlobalSectionBaseItem &other) const = default;

protected:
    // Only card classes are made.
    ZLVGlobalSectionBaseItem() = default;
    ZLVGlobalSectionBaseItem(const ZLVGlobalSectionBaseItem &) = default;
    ZLVGlobalSectionBaseItem(ZLVGlobalSectionBaseItem &&) = default;
    ZLVGlobalSectionBaseItem &operator=(const ZLVGlobalSectionBaseItem &) = default;
    ZLVGlobalSectionBaseItem &operator=(ZLVGlobalSectionBaseItem &&) = default;
};
