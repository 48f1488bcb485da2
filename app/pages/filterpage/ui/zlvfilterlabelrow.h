#pragma once

#include "app/pages/filterpage/model/videolabelviewitem.h"
#include "platform/ui/zlvbuiltitems.h"

#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAbstractScrollArea;
class ZLVFilterLabelText;

// One row of label names: the children of one node of the label tree. Names that do not fit the
// width wrap onto further lines, so a long label group never squeezes its names.
//
// The row lays its names out from their sizes, measured from the font a name is drawn in, a slice
// of names per turn of the event loop, so that a group of any length never holds the loop; the row
// grows as its names are measured. A name has its widget only while its line is near the view of
// the enclosing scroll area (the part seen and half a view's length on either side): the row
// follows that view's scrolling and size by itself.
class ZLVFilterLabelRow final : public QWidget {
    Q_OBJECT
public:
    using TapHandler = std::function<void(const VideoLabelViewItemPtr &item)>;
    // The sizes of a row's first names, in order, in the font they were measured in. Rows made
    // again for the same node take them over and measure on from there.
    struct Sizes {
        QFont font;
        std::vector<QSize> sizes;
    };

    // The names are `owner`'s children; a tap on one hands that child to `onTap`.
    ZLVFilterLabelRow(VideoLabelViewItemPtr owner, TapHandler onTap, QWidget *parent = nullptr);
    ~ZLVFilterLabelRow() override;

    // Takes over what a row of the same node measured (ignored when measured in another font).
    void adoptSizes(const std::shared_ptr<Sizes> &sizes);
    [[nodiscard]] const std::shared_ptr<Sizes> &sizes() const { return m_sizes; }

    [[nodiscard]] int count() const;
    [[nodiscard]] int measuredCount() const { return int(m_sizes->sizes.size()); }
    [[nodiscard]] bool isMeasured() const { return measuredCount() == count(); }
    [[nodiscard]] int builtCount() const { return int(m_built.items().size()); }
    // The widget of name `index`, or nullptr while its line is far from the view.
    [[nodiscard]] ZLVFilterLabelText *itemAt(int index) const;
    // Where name `index` lies in the row; empty until it is measured.
    [[nodiscard]] QRect itemRect(int index) const;

    // The height of the lines of the names measured so far at `width`; the row keeps its own
    // height at that of its width.
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // Test-only: the time one slice of names may take (a few milliseconds otherwise); the number of
    // names a slice measures stays.
    static void setSliceTimeForTesting(std::optional<std::chrono::milliseconds> time);

Q_SIGNALS:
    // Every name is measured.
    void measured();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lines of the measured names at one width: where each starts (its first name and its
    // top), and how wide and high the last line is so far.
    struct Lines {
        int width = -1;
        int measured = 0;
        std::vector<int> first;
        std::vector<int> top;
        int openX = 0;
        int openHeight = 0;
    };

    [[nodiscard]] const VideoLabelViewItemList &names() const;
    // The lines at `width`, extended to the names measured so far.
    const Lines &linesAt(int width) const;
    void measureSlice();
    void fitHeight();
    void follow();
    // Makes the names whose lines came near the view and drops those that left.
    void updateRange();
    void placeBuilt();

    VideoLabelViewItemPtr m_owner;
    TapHandler m_onTap;
    std::shared_ptr<Sizes> m_sizes;
    QTimer m_measuring;
    mutable Lines m_lines;
    mutable int m_hintWidth = 0;
    mutable int m_hintMeasured = -1;
    // How many names the row last told the layouts about.
    int m_laidOut = -1;
    ZlvBuiltItems m_built;
    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_scrolled;
    bool m_updating = false;
};
