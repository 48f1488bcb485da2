#include "uikit/utils/zlvlocationmanager.h"

#include <memory>

namespace {
std::unique_ptr<ZLVLocationManager> g_location;

std::optional<QString> textAt(const nlohmann::ordered_json &data, const char *key) {
    if (!data.is_object())
        return std::nullopt;
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

ZLVLocationManager &ZLVLocationManager::shareInstance() {
    if (!g_location)
        g_location.reset(new ZLVLocationManager());
    return *g_location;
}

void ZLVLocationManager::resetForTesting() {
    g_location.reset();
}

void ZLVLocationManager::excuteUpdateData(const nlohmann::ordered_json &data) {
    m_cityName = textAt(data, "cityName");
    m_cityCode = textAt(data, "cityCode");
    m_lat = textAt(data, "lat");
    m_lng = textAt(data, "lng");
    notifyListeners();
}
