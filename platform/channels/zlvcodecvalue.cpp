#include "platform/channels/zlvcodecvalue.h"

ZlvCodecValue::ZlvCodecValue(const char *utf8)
    : ZlvCodecVariant(QString::fromUtf8(utf8)) {}

std::optional<std::int64_t> ZlvCodecValue::toInteger() const {
    if (const auto *small = get<std::int32_t>())
        return *small;
    if (const auto *large = get<std::int64_t>())
        return *large;
    return std::nullopt;
}

const ZlvCodecValue *ZlvCodecValue::find(const QString &key) const {
    const auto *map = get<ZlvCodecMap>();
    if (!map)
        return nullptr;
    const auto it = map->find(ZlvCodecValue(key));
    return it == map->end() ? nullptr : &it->second;
}

bool operator==(const ZlvCodecValue &a, const ZlvCodecValue &b) {
    return a.variant() == b.variant();
}

bool operator<(const ZlvCodecValue &a, const ZlvCodecValue &b) {
    return a.variant() < b.variant();
}
