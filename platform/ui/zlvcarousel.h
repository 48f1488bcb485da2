#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QVariantAnimation;

// Horizontally paged view. Each page takes `viewportFraction` of the view's width and the current
// page sits in the middle, so with a fraction below 1 its neighbours show at the sides (above 1 a
// page is wider than the view). Pages are made by a builder when they come into view and dropped
// again when far away. A mouse drag moves the pages (with resistance past either end) and snaps
// to a page on release: a quick flick goes on to the next page in its direction.
class ZlvCarousel final : public QWidget {
    Q_OBJECT
public:
    // Makes the widget of page `page`; the carousel owns it.
    using Builder = std::function<QWidget *(int page)>;

    explicit ZlvCarousel(QWidget *parent = nullptr);
    ~ZlvCarousel() override;

    // Replaces the pages; the current page stays where it was, within the new count.
    void setPages(int count, Builder builder);
    [[nodiscard]] int pageCount() const { return m_count; }
    // Keeps the page in view; only the page width follows.
    void setViewportFraction(qreal fraction);
    [[nodiscard]] qreal viewportFraction() const { return m_fraction; }
    [[nodiscard]] qreal pageWidth() const;

    // The page nearest the middle of the view.
    [[nodiscard]] int currentPage() const { return m_current; }
    // The scroll position in pages, fractional while the pages move.
    [[nodiscard]] qreal position() const { return m_position; }
    void jumpToPage(int page);
    void animateToPage(int page, int durationMs = 300);
    [[nodiscard]] bool isMoving() const;

    // The built widget of a page, or nullptr.
    [[nodiscard]] QWidget *pageWidget(int page) const;
    [[nodiscard]] std::vector<int> builtPages() const;
    // Makes the pages in view again from the builder (after what they show has changed).
    void rebuildPages();

Q_SIGNALS:
    // The page nearest the middle changed (also while a drag or an animation goes on).
    void currentPageChanged(int page);
    // The pages came to rest on `page` (after a drag, an animation or a jump).
    void settled(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Sample {
        quint64 time;
        qreal x;
    };
    void setPosition(qreal position);
    void relayout();
    void dropPage(int page);
    void snap(qreal velocityPagesPerSecond);
    void moveTo(qreal target, int durationMs);
    [[nodiscard]] int clampPage(int page) const;

    Builder m_builder;
    std::map<int, QPointer<QWidget>> m_pages;
    int m_count = 0;
    qreal m_fraction = 1;
    qreal m_position = 0;
    int m_current = 0;
    QVariantAnimation *m_animation;
    // Drag tracking.
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_cancelling = false;
    QPointF m_pressGlobal;
    qreal m_pressPosition = 0;
    std::vector<Sample> m_samples;
    int m_wheel = 0;
};
