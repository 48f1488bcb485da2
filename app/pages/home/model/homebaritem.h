#pragma once

#include "uikit/utils/zlvthememanager.h"

#include <QColor>
#include <QString>

// One tab of the home screen's tab column. Created only by HomeTopBarViewModel.
struct HomeBarItem {
    // Which tab this is: a server tab, or one of the fixed tabs the view model puts in. The page a
    // fixed tab gets, and whether it hides the top bar, follow this rather than its position.
    enum class Kind { server, member, mall, art, mine };

    static constexpr QRgb kSelectedStartColor = 0xFFFF5252; // red accent
    static constexpr QRgb kSelectedEndColor = ZLVThemeManager::kMaterialBlue;
    static constexpr double kNormalFontSize = 16;
    static constexpr double kSelectedFontSize = 20;

    QString title;
    QString code;
    QString url;
    Kind kind = Kind::server;
    double fontSize = kNormalFontSize;
    QColor startColor = Qt::transparent;
    QColor endColor = Qt::transparent;

    void setSelectedStyle(bool selected);
    [[nodiscard]] bool isSelectedStyle() const;
    // The mall, art and mine tabs draw their own headers: the top bar hides while they show.
    [[nodiscard]] bool hidesTopBar() const;
};
