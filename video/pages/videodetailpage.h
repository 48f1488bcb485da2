#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the video detail page. Shows its route name and arguments until the issue that builds this
// page replaces it.
class VideoDetailPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit VideoDetailPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("VideoDetailPage"), parent) {}
};
