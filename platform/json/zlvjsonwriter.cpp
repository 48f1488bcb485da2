#include "platform/json/zlvjsonwriter.h"

ZlvJsonWriter::Json ZlvJsonWriter::date(const ZlvDateTime &value) {
    return ZlvIso8601::write(value).toStdString();
}

ZlvJsonWriter::Json ZlvJsonWriter::optionalDate(const std::optional<ZlvDateTime> &value) {
    return value ? date(*value) : Json(nullptr);
}
