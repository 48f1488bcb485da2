#pragma once

#include <QColor>
#include <QString>
#include <optional>

// A colour from a hexadecimal text: "#f6f6f6", "f6f6f6" and "##F6F6F6" are opaque, eight digits
// keep their own alpha, any other length is read as written ("fff" is 0x00000FFF, transparent).
// Server colour texts reach this, so a text that is not hexadecimal gives transparent and a
// console line rather than failing.
class HexColor final : public QColor {
public:
    explicit HexColor(const QString &hexColor);

    // The ARGB value of a colour text; std::nullopt when it is not hexadecimal.
    [[nodiscard]] static std::optional<quint32> getColorFromHex(const QString &hexColor);
};
