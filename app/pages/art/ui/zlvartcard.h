#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The rounded cards and texts the art detail and introduction pages are made of.
class ZLVArtCard final : public QWidget {
    Q_OBJECT
public:
    // A card on the theme's card background (`dark` a shade darker), its children in a column.
    explicit ZLVArtCard(QWidget *parent = nullptr, bool dark = false);
    ~ZLVArtCard() override;

    [[nodiscard]] QVBoxLayout *column() const { return m_column; }

    // A label in the theme's font colour that never interprets its text; wraps when `wrap`.
    [[nodiscard]] static QLabel *text(const QString &text, int pixelSize, bool bold = false,
                                      bool wrap = false, QWidget *parent = nullptr);
    // The text of a whole amount with one decimal place (99 -> "99.0").
    [[nodiscard]] static QString amount(double value);

private:
    QVBoxLayout *m_column = nullptr;
};
