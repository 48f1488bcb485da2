/*
 * Maps a video type to its display tag through one shared instance.
 */
#include "app/utils/zlvglobalconfig.h"

#include "uikit/utils/zlvthememanager.h"

using namespace Qt::StringLiterals;

namespace zlvapp {

ZLVGlobalConfig &ZLVGlobalConfig::sharedInstance() {
    // Allocated once and never deleted, so no destructor runs at program exit and references to it
    // stay valid.
    static ZLVGlobalConfig *instance = new ZLVGlobalConfig();
    return *instance;
}

ZLVVideoTagItem ZLVGlobalConfig::videoTagText(const QString &videoType) const {
    if (videoType == u"EXCVIDEO"_s)
        return {u"独播"_s, true, QColor::fromRgba(ZLVThemeManager::kMaterialBlueAccent)};
    if (videoType == u"SELFVIDEO"_s)
        return {u"自制"_s, true, QColor::fromRgba(ZLVThemeManager::kMaterialRed)};
    if (videoType == u"VIPVIDEO"_s)
        return {u"VIP"_s, true, QColor::fromRgba(ZLVThemeManager::kMaterialOrangeAccent)};
    // The fallback carries no colour, so callers must check the optional before using it.
    return {u"普通"_s, false, std::nullopt};
}

} // namespace zlvapp
