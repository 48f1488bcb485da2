#pragma once

// What a banner of a long list may hold: the carousel's pages in view and a page or two beside
// them, each with its one picture, and one widget for all the dots.
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace zlv::test {

// `banner` pages through `count` entries with `pages`; its pictures are named `pictureName`.
inline void expectOnlyBannerPagesInView(QWidget *banner, ZlvCarousel *pages, const QString &pictureName,
                                        int count) {
    const int kept = int(std::ceil(1 / pages->viewportFraction())) + 2 + 4;
    int pictures = 0;
    for (const QWidget *picture : banner->findChildren<ZlvNetworkImage *>(pictureName))
        pictures += picture->isHidden() ? 0 : 1;
    EXPECT_LE(int(pages->builtPages().size()), kept);
    EXPECT_LE(pictures, kept);
    // A page is a handful of widgets; the dots are one.
    EXPECT_LE(banner->findChildren<QWidget *>().size(), 10 * kept + 10);
    const QList<ZlvPageDots *> dots = banner->findChildren<ZlvPageDots *>();
    ASSERT_EQ(dots.size(), 1);
    EXPECT_EQ(dots.front()->count(), count);
    EXPECT_LE(dots.front()->width(), banner->width());
}

} // namespace zlv::test
