#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QColor>
#include <QString>
#include <optional>

// One programme card: the base texts and the small video tag, which follows from `videoType`.
struct ZLVSectionProgrammeItem final : ZLVGlobalSectionBaseItem {
    ZLVSectionProgrammeItem(std::optional<QString> itemDesc, std::optional<QString> detailId,
                            std::optional<QString> imgUrl, std::optional<QString> skipType,
                            std::optional<QString> itemTitle, std::optional<QString> videoType,
                            std::optional<QString> jumpUrl = std::nullopt);

    // The block item's video type ("VIPVIDEO"), or a history card's bundle type as decimal text.
    std::optional<QString> videoType;
    QString tagText;
    bool tagVisible = false;
    QColor tagColor;
};
