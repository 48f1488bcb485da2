#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

// The current city and its coordinates. Empty until the home screen seeds it; the art pages
// read it and use their own fallbacks for absent fields.
class ZLVLocationManager final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    [[nodiscard]] static ZLVLocationManager &shareInstance();
    static void resetForTesting();

    [[nodiscard]] const std::optional<QString> &cityName() const { return m_cityName; }
    [[nodiscard]] const std::optional<QString> &cityCode() const { return m_cityCode; }
    [[nodiscard]] const std::optional<QString> &lat() const { return m_lat; }
    [[nodiscard]] const std::optional<QString> &lng() const { return m_lng; }

    // Replaces all four fields from "cityName", "cityCode", "lat" and "lng" (a missing key, or
    // one that is not a text, leaves its field absent), then notifies once.
    void excuteUpdateData(const ZlvJson &data);

private:
    ZLVLocationManager() = default;

    std::optional<QString> m_cityName;
    std::optional<QString> m_cityCode;
    std::optional<QString> m_lat;
    std::optional<QString> m_lng;
};
