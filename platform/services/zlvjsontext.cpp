#include "platform/services/zlvjsontext.h"

std::optional<ZlvJson> ZlvJsonText::parse(std::string_view text) {
    ZlvJson value = ZlvJson::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QString ZlvJsonText::compact(const ZlvJson &value) {
    return QString::fromStdString(value.dump(-1, ' ', false, ZlvJson::error_handler_t::replace));
}
