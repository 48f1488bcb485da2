#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the video detail page. Shows its route name and arguments until the issue that builds this
// page replaces it. Like the real page it holds "desktop_fullscreen" on the message centre while it lives.
class VideoDetailPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit VideoDetailPage(QWidget *parent = nullptr);
    ~VideoDetailPage() override;
};
