#pragma once

#include "app/pages/filterpage/model/videolabelviewitem.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class VideoLabelViewModel;

// The label rows of the filter page: for each root of the view model's tree its row of
// children, then the row of the expanded child's children. Deeper levels are not shown. Rebuilt
// on every notification of the view model.
class ZLVFilterLabelSelector final : public QWidget {
    Q_OBJECT
public:
    ZLVFilterLabelSelector(VideoLabelViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVFilterLabelSelector() override;

    void rebuild();

private:
    QWidget *rootBlock(const VideoLabelViewItem &root, QWidget *parent);

    QPointer<VideoLabelViewModel> m_viewModel;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QWidget> m_content;
};
