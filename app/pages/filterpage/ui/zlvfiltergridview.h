#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class VideoLabelViewModel;
class ZlvVirtualList;
struct VideoItem;

// The filter page's result grid: tiles at most 230 wide and 170 high, or "哎呀，暂无数据~" while
// there is no card. It takes its full height and scrolls with the page; only the tiles near the
// page's view are made. A notification that only
// appended cards adds their tiles and keeps the shown ones.
class ZLVFilterGridView final : public QWidget {
    Q_OBJECT
public:
    using TapHandler = std::function<void(const VideoItem &item)>;

    ZLVFilterGridView(VideoLabelViewModel *viewModel, TapHandler onTap, QWidget *parent = nullptr);
    ~ZLVFilterGridView() override;

    void rebuild();
    [[nodiscard]] ZlvVirtualList *grid() const { return m_grid; }
    [[nodiscard]] QLabel *emptyText() const { return m_empty; }

Q_SIGNALS:
    // After every rebuild, with the view model it showed.
    void built(VideoLabelViewModel *viewModel);

private:
    QPointer<VideoLabelViewModel> m_viewModel;
    TapHandler m_onTap;
    QLabel *m_empty = nullptr;
    ZlvVirtualList *m_grid = nullptr;
    std::uint64_t m_shownGeneration = 0;
};
