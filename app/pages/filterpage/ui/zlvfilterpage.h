#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class QScrollBar;
class QToolButton;
class VideoLabelViewModel;
class ZLVFilterGridView;
class ZLVFilterLabelSelector;
struct VideoItem;

// The label filter page (route "filterpage"): the service's album cards for one chosen label and
// sort order, in a grid that grows page by page as the list nears its end. Its start label is the
// route argument "label" ("all" when the map lacks it). The page owns its view model.
class ZLVFilterPage final : public QWidget {
    Q_OBJECT
public:
    // The offset past which the floating bar of the chosen labels shows.
    static constexpr int kTopBarOffset = 100;
    static constexpr int kScrollBackMs = 200;

    // Reads the route this page lives in (the builder's context is its parent).
    explicit ZLVFilterPage(QWidget *parent = nullptr);
    ~ZLVFilterPage() override;

    // The back control of this page and of the search page: "点击返回键", on the desktop
    // "kOrvex_Desktop_part_goback", then a pop of `page`'s navigator or, when it cannot pop,
    // ZLVMethodChannel::popOrvexPages.
    static void clickBack(QWidget *page);
    // A back-arrow button that runs clickBack for `page`.
    [[nodiscard]] static QToolButton *backButton(QWidget *page, QWidget *parent);

    // A tapped card: on the desktop "kOrvex_Desktop_route_key" with the card's query parameters;
    // elsewhere its registered route, or the whole address to the native bridge.
    void clickCard(const VideoItem &item);
    // The scroll listener, run on every change of the list's offset.
    void scrollChanged(int offset);
    // The floating bar's tap: back to the top in 200 ms.
    void scrollToTop();

    [[nodiscard]] QScrollBar *scrollController() const { return m_scrollController; }
    [[nodiscard]] VideoLabelViewModel *viewModel() const;
    [[nodiscard]] bool showTopBar() const { return m_showTopBar; }
    [[nodiscard]] const QString &topBarText() const { return m_topBarText; }
    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    [[nodiscard]] QWidget *floatingBar() const { return m_floatingBar; }
    [[nodiscard]] ZLVFilterLabelSelector *labelSelector() const { return m_selector; }
    [[nodiscard]] ZLVFilterGridView *gridView() const { return m_grid; }

private:
    void updateTopBar();

    // State.
    QScrollBar *m_scrollController = nullptr;
    QPointer<VideoLabelViewModel> m_viewModel;
    bool m_showTopBar = false;
    QString m_topBarText;
    QString m_label;

    // The view model the page made and owns (m_viewModel is the grid's reference to it).
    VideoLabelViewModel *m_ownViewModel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_floatingBar = nullptr;
    QLabel *m_floatingText = nullptr;
    ZLVFilterLabelSelector *m_selector = nullptr;
    ZLVFilterGridView *m_grid = nullptr;
};
