#pragma once

#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <vector>

// Small conversions the record writers share, so that a writer emits the same value kinds its
// reader takes.
class ZlvJsonWriter final {
public:
    [[nodiscard]] static ZlvJson text(const QString &value) { return value.toStdString(); }
    [[nodiscard]] static ZlvJson date(const ZlvDateTime &value);
    [[nodiscard]] static ZlvJson optionalDate(const std::optional<ZlvDateTime> &value);
};

// A list of records written as a JSON array of the records' own written objects, in list order.
template <typename T> [[nodiscard]] ZlvJson zlvRecordListJson(const std::vector<T> &records) {
    ZlvJson array = ZlvJson::array();
    for (const auto &record : records)
        array.push_back(record.toJson());
    return array;
}
