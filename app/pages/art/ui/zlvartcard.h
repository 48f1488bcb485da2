#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;
class ZlvCardBox;

// The rounded cards and texts the art detail and introduction pages are made of: cards on the
// theme's card colour, and one dark card whose texts are light.
class ZLVArtCard final {
public:
    ZLVArtCard() = delete;

    static constexpr int kRadius = 10;
    // The dark card's fill and its texts: white, and a softer white for the lesser lines.
    static constexpr QRgb kDarkFill = 0xFF2B2A30;
    static constexpr QRgb kLightText = 0xFFFFFFFF;
    static constexpr QRgb kSoftLightText = 0xB3FFFFFF;

    // A card on the theme's card colour, its children in a column (column()).
    [[nodiscard]] static ZlvCardBox *card(QWidget *parent = nullptr);
    // The dark card, for texts in kLightText.
    [[nodiscard]] static ZlvCardBox *darkCard(QWidget *parent = nullptr);
    // The column a card holds its children in.
    [[nodiscard]] static QVBoxLayout *column(QWidget *card);

    // A label that never interprets its text, in `color` (the theme's font colour when not
    // given); wraps when `wrap`.
    [[nodiscard]] static QLabel *text(const QString &text, int pixelSize, bool bold = false,
                                      bool wrap = false, QWidget *parent = nullptr,
                                      const QColor &color = QColor());
    // The text of a whole amount with one decimal place (99 -> "99.0").
    [[nodiscard]] static QString amount(double value);
};
