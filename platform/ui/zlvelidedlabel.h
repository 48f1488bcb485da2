#pragma once

#include <QWidget>

#include <optional>

// Text that wraps on at most `maxLines` lines (0: as many as it needs) and ends in "…" where it
// does not fit. One line by default.
class ZlvElidedLabel final : public QWidget {
    Q_OBJECT
public:
    static inline constexpr char16_t kEllipsis = u'\u2026';

    explicit ZlvElidedLabel(QWidget *parent = nullptr);
    explicit ZlvElidedLabel(const QString &text, QWidget *parent = nullptr);
    ~ZlvElidedLabel() override;
    // A caption of a card: one line at that size and colour that lets the card take the clicks.
    [[nodiscard]] static ZlvElidedLabel *caption(const QString &text, int pixelSize, const QColor &color,
                                                 QWidget *parent, bool bold = false);

    void setText(const QString &text);
    [[nodiscard]] QString text() const { return m_text; }
    void setMaxLines(int lines);
    [[nodiscard]] int maxLines() const { return m_maxLines; }
    // Also ends the text with "…" on the last whole line within `height` (and sets the maximum
    // height), so no line is cut through; 0 for no bound.
    void setMaxTextHeight(int height);
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] Qt::Alignment alignment() const { return m_alignment; }
    // The text colour; by default the palette's. Kept apart from the palette: a palette of its own
    // for every label of a page is costly to make and to propagate.
    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const;
    // Size in logical pixels; `bold` and weights go through font().
    void setPixelSize(int size);

    // The lines as shown at `width` (the last one ending in "…" when the text was cut).
    [[nodiscard]] QStringList linesForWidth(int width) const;
    [[nodiscard]] QStringList shownLines() const { return linesForWidth(contentsRect().width()); }
    [[nodiscard]] bool isElided() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return m_maxLines != 1; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout {
        int width = 0;
        QStringList lines;
        bool elided = false;
    };
    [[nodiscard]] QStringList layoutLines(int width, bool *elided) const;
    // The layout at `width`, made again only when the width differs from the last one asked for.
    [[nodiscard]] const Layout &layoutFor(int width) const;

    QString m_text;
    int m_maxLines = 1;
    int m_maxTextHeight = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Painting, sizing and isElided() share it; a change of text, line count or font drops it.
    mutable std::optional<Layout> m_layout;
    // The size hint within the margins needs no layout (at the widest paragraph's width every
    // paragraph is one line), and is kept until the text, line count or font change.
    mutable std::optional<QSize> m_sizeHint;
    QColor m_color;
};
