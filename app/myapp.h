#pragma once

#include "uikit/utils/zlvthememanager.h"

#include <QColor>
#include <QLocale>
#include <QWidget>

class ZlvNavigator;
class ZlvOverlay;

// The application frame: hands the user session to every view below it, wraps the root
// navigator in the global loading overlay, and shows the home page (the initial route
// "notfound" is not registered, so the navigator falls back to its home). Named routes are
// the registry's own map.
class MyApp final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThemeAnimationDurationMs = 200;
    // The primary swatch: Material Design blue.
    static constexpr QRgb kPrimarySwatch = ZLVThemeManager::kMaterialBlue;
    static constexpr const char *kInitialRoute = "notfound";

    explicit MyApp(QWidget *parent = nullptr);
    ~MyApp() override;

    // The frame's build: stores the frame as the native bridge's navigation anchor.
    void build();

    [[nodiscard]] ZlvNavigator *rootNavigator() const { return m_navigator; }
    [[nodiscard]] ZlvOverlay *overlay() const { return m_overlay; }
    // English (United States) only.
    [[nodiscard]] static QList<QLocale> supportedLocales();

private:
    void applyTheme();

    ZlvOverlay *m_overlay = nullptr;
    ZlvNavigator *m_navigator = nullptr;
};
