#pragma once

#include <QLatin1String>

// The resize suffixes that section pictures are requested with, and the shipped placeholders.
struct ZLVSectionImages final {
    static constexpr QLatin1String kCardSuffix{"?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"};
    static constexpr QLatin1String kBannerSuffix{
        "?x-oss-process=image/resize,w_1242,h_699,m_mfit/format,webp"};
    static constexpr QLatin1String kRecommendSuffix{
        "?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp"};
    static constexpr QLatin1String kDefaultImage{"assets/images/defaultImage.jpg"};
    static constexpr QLatin1String kDefaultBannerImage{"assets/images/defaultBannerImage.jpg"};
};
