/*
 * Answers each colour request from fixed values, with knownPlatform() choosing between the normal
 * colour and a fallback. The price colour is the exception: it is the same everywhere.
 */
#include "uikit/utils/zlvthememanager.h"

#include "platform/core/zlvplatform.h"
#include "uikit/utils/hexcolor.h"

using namespace Qt::StringLiterals;

namespace {
// Android, iOS and the three desktops share one look; anything else gets the loud fallbacks.
bool knownPlatform() {
    return ZlvPlatform::isAndroid() || ZlvPlatform::isIOS() || ZlvPlatform::isDesktop();
}
} // namespace

ZLVThemeManager &ZLVThemeManager::shareInstance() {
    static ZLVThemeManager instance;
    return instance;
}

QColor ZLVThemeManager::backgroundColor() const {
    return knownPlatform() ? QColor(HexColor(u"#f6f6f6"_s)) : QColor::fromRgba(kMaterialRed);
}

QColor ZLVThemeManager::fontColor() const {
    // fromRgba keeps the alpha byte, which the QColor(QRgb) constructor would ignore. The fallback
    // has alpha 0 and so is fully transparent.
    return knownPlatform() ? QColor::fromRgba(0xFF000000) : QColor::fromRgba(0x00000000);
}

QColor ZLVThemeManager::cardBackgroundColor() const {
    return knownPlatform() ? QColor::fromRgba(0xFFFFFFFF) : QColor::fromRgba(kMaterialRed);
}

QColor ZLVThemeManager::fontDetailColor() const {
    // Alpha 0x61 is 97 of 255, black at about 38 % opacity; 0xDD is 221, about 87 %.
    return knownPlatform() ? QColor::fromRgba(0x61000000) : QColor::fromRgba(0xDD000000);
}

QColor ZLVThemeManager::priceColor() const {
    return QColor::fromRgba(kMaterialRed);
}

QColor ZLVThemeManager::buttonBgReserve() const {
    return knownPlatform() ? QColor(HexColor(u"#e6f3f8"_s)) : QColor::fromRgba(0xDD000000);
}
