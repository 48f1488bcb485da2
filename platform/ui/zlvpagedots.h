#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

// The page dots of a carousel, one widget that paints them all: `count` circles of `dotSize`,
// `spacing` apart inside `margins`, the `current` one lit. Given less width than the whole row (a
// very long list) it shows as many dots as fit, a window of them around the lit one, so the lit
// dot always shows. Its size hint is the whole row (or `mostShown` dots of it) up to a width wider
// than any screen. It takes no input.
class ZlvPageDots final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvPageDots(QWidget *parent = nullptr);
    ~ZlvPageDots() override;

    void setCount(int count);
    [[nodiscard]] int count() const { return m_count; }
    // Kept within the count.
    void setCurrent(int current);
    [[nodiscard]] int current() const { return m_current; }
    void setDotSize(int size);
    [[nodiscard]] int dotSize() const { return m_dotSize; }
    void setSpacing(int spacing);
    [[nodiscard]] int spacing() const { return m_spacing; }
    void setMargins(const QMargins &margins);
    // At most this many dots are asked room for (0: all of them), so that a long list's row stays
    // a short one under the page it belongs to.
    void setMostShown(int most);
    [[nodiscard]] int mostShown() const { return m_mostShown; }
    void setColors(const QColor &lit, const QColor &dim);
    [[nodiscard]] QColor litColor() const { return m_lit; }
    [[nodiscard]] QColor dimColor() const { return m_dim; }

    // The dots shown at the current width: the first one and how many.
    [[nodiscard]] int firstShown() const;
    [[nodiscard]] int shownCount() const;
    // Where dot `index` is painted; empty when it is not shown.
    [[nodiscard]] QRect dotRect(int index) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();

    int m_count = 0;
    int m_current = 0;
    int m_dotSize = 6;
    int m_spacing = 6;
    QMargins m_margins;
    int m_mostShown = 0;
    QColor m_lit = Qt::white;
    QColor m_dim = QColor(255, 255, 255, 100);
};
