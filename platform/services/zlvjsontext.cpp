#include "platform/services/zlvjsontext.h"

QString ZlvJsonText::compact(const nlohmann::ordered_json &value) {
    return QString::fromStdString(
        value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}
