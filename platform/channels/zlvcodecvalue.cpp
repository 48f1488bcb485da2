#include "platform/channels/zlvcodecvalue.h"

ZlvCodecValue::ZlvCodecValue(const char *utf8)
    : ZlvCodecVariant(QString::fromUtf8(utf8)) {}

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
