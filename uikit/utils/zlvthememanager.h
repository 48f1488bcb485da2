#pragma once

#include <QColor>

// The shared colours. Each getter decides by the running platform at every call.
class ZLVThemeManager final {
public:
    [[nodiscard]] static ZLVThemeManager &shareInstance();

    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QColor fontColor() const;
    [[nodiscard]] QColor cardBackgroundColor() const;
    [[nodiscard]] QColor fontDetailColor() const;
    [[nodiscard]] QColor priceColor() const;
    [[nodiscard]] QColor buttonBgReserve() const;

    // Material Design swatches the program uses.
    static constexpr QRgb kMaterialRed = 0xFFF44336;
    static constexpr QRgb kMaterialBlueAccent = 0xFF448AFF;
    static constexpr QRgb kMaterialOrangeAccent = 0xFFFFAB40;
    static constexpr QRgb kMaterialBlue = 0xFF2196F3;
    static constexpr QRgb kMaterialYellow = 0xFFFFEB3B;

private:
    ZLVThemeManager() = default;
};
