/*
 * Writes dates as JSON texts through ZlvIso8601, and an absent date as null.
 */
#include "platform/json/zlvjsonwriter.h"

ZlvJson ZlvJsonWriter::date(const ZlvDateTime &value) {
    return ZlvIso8601::write(value).toStdString();
}

ZlvJson ZlvJsonWriter::optionalDate(const std::optional<ZlvDateTime> &value) {
    return value ? date(*value) : ZlvJson(nullptr);
}
