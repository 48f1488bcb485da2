/*
 * Keeps one location object, created on first use, and fills its fields from JSON before telling
 * the listeners.
 */
#include "uikit/utils/zlvlocationmanager.h"

#include "platform/json/zlvjsonreader.h"

#include <memory>

namespace {
std::unique_ptr<ZLVLocationManager> g_location;
} // namespace

ZLVLocationManager &ZLVLocationManager::shareInstance() {
    if (!g_location)
        g_location.reset(new ZLVLocationManager());
    return *g_location;
}

void ZLVLocationManager::resetForTesting() {
    g_location.reset();
}

void ZLVLocationManager::excuteUpdateData(const ZlvJson &data) {
    m_cityName = ZlvJsonReader::optionalText(data, "cityName");
    m_cityCode = ZlvJsonReader::optionalText(data, "cityCode");
    m_lat = ZlvJsonReader::optionalText(data, "lat");
    m_lng = ZlvJsonReader::optionalText(data, "lng");
    // Comes after all four assignments, so a listener that reads the getters sees one consistent
    // set.
    notifyListeners();
}
