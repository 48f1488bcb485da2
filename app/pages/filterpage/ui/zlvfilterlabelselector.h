#pragma once

#include "app/pages/filterpage/model/videolabelviewitem.h"
#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>

class QVBoxLayout;
class VideoLabelViewModel;

// The label rows of the filter page: for each root of the view model's tree its row of
// children, then the row of the expanded child's children. Deeper levels are not shown. Rebuilt
// on every notification of the view model; a row made again for the same node keeps the sizes
// its names were measured at.
class ZLVFilterLabelSelector final : public QWidget {
    Q_OBJECT
public:
    ZLVFilterLabelSelector(VideoLabelViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVFilterLabelSelector() override;

    void rebuild();

private:
    // The measured sizes of each shown row, by the node whose children it shows (held, so that
    // its address stays its own).
    using RowSizes = std::map<const VideoLabelViewItem *,
                              std::pair<VideoLabelViewItemPtr, std::shared_ptr<ZLVFilterLabelRow::Sizes>>>;

    QWidget *rootBlock(const VideoLabelViewItemPtr &root, QWidget *parent, RowSizes &sizes);

    QPointer<VideoLabelViewModel> m_viewModel;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QWidget> m_content;
    RowSizes m_rowSizes;
};
