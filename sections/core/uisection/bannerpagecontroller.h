#pragma once

#include <QtGlobal>

// The banner's page controller: where its page view starts, whether it keeps the page it is on
// across rebuilds, and the share of the view's width that one page takes.
struct BannerPageController {
    int initialPage = 0;
    bool keepPage = true;
    qreal viewportFraction = 1;
};
