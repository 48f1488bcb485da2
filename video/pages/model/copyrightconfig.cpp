/*
 * Keeps one region id in a variable private to this source, so a write reaches all later reads.
 */
#include "video/pages/model/copyrightconfig.h"

namespace {
std::int64_t g_regionId = CopyrightConfig::kUnknownRegion;
} // namespace

std::int64_t CopyrightConfig::regionId() {
    return g_regionId;
}

void CopyrightConfig::setRegionId(std::int64_t regionId) {
    g_regionId = regionId;
}

void CopyrightConfig::resetForTesting() {
    g_regionId = kUnknownRegion;
}
