/*
 * Builds a programme card and derives its tag from the video type once, at construction. Changing
 * videoType afterwards does not update the tag.
 */
#include "sections/core/uisection/viewmodel/zlvsectionprogrammeitem.h"

#include "uikit/utils/hexcolor.h"
#include "uikit/utils/zlvthememanager.h"

using namespace Qt::StringLiterals;

ZLVSectionProgrammeItem::ZLVSectionProgrammeItem(
    std::optional<QString> itemDesc, std::optional<QString> detailId, std::optional<QString> imgUrl,
    std::optional<QString> skipType, std::optional<QString> itemTitle, std::optional<QString> videoType,
    std::optional<QString> jumpUrl)
    : videoType(std::move(videoType)) {
    // These fields belong to the base struct, so they cannot stand in the initialiser list;
    // "this->" tells them from the parameters of the same name.
    this->itemDesc = std::move(itemDesc);
    this->detailId = std::move(detailId);
    this->imgUrl = std::move(imgUrl);
    this->skipType = std::move(skipType);
    this->itemTitle = std::move(itemTitle);
    this->jumpUrl = std::move(jumpUrl);

    // Exact comparison: anything else, unset included, is the hidden "普通" tag.
    const QString type = this->videoType.value_or(QString());
    // Defaults for the case where no branch matches, such as a history card's "2". "EXCVIDEO"
    // keeps this blue, while the other two types replace it.
    tagText = u"普通"_s;
    tagColor = QColor::fromRgba(ZLVThemeManager::kMaterialBlue);
    if (type == u"EXCVIDEO"_s) {
        tagText = u"独播"_s;
        tagVisible = true;
    } else if (type == u"SELFVIDEO"_s) {
        tagText = u"自制"_s;
        tagVisible = true;
        tagColor = QColor::fromRgba(ZLVThemeManager::kMaterialRed);
    } else if (type == u"VIPVIDEO"_s) {
        tagText = u"VIP"_s;
        tagVisible = true;
        tagColor = HexColor(u"#ffc847"_s);
    }
}
