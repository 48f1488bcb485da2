#pragma once

#include "platform/json/zlvnumber.h"
#include "platform/services/zlviso8601.h"

#include "platform/core/zlvjson.h"
#include <QString>
#include <optional>
#include <vector>

// Small conversions the record writers share, so that a writer emits the same value kinds its
// reader takes.
class ZlvJsonWriter final {
public:
    using Json = ZlvJson;

    [[nodiscard]] static Json text(const QString &value) { return value.toStdString(); }
    // Absent fields are written as null.
    [[nodiscard]] static Json optionalText(const std::optional<QString> &value) {
        return value ? text(*value) : Json(nullptr);
    }
    [[nodiscard]] static Json optionalNumber(const std::optional<ZlvNumber> &value) {
        return value ? value->toJson() : Json(nullptr);
    }
    // An integer or a flag.
    template <typename T> [[nodiscard]] static Json optionalScalar(const std::optional<T> &value) {
        return value ? Json(*value) : Json(nullptr);
    }
    [[nodiscard]] static Json date(const ZlvDateTime &value);
    [[nodiscard]] static Json optionalDate(const std::optional<ZlvDateTime> &value);
};

// A list of records written as a JSON array of the records' own written objects, in list order.
template <typename T> [[nodiscard]] ZlvJson zlvRecordListJson(const std::vector<T> &records) {
    ZlvJson array = ZlvJson::array();
    for (const auto &record : records)
        array.push_back(record.toJson());
    return array;
}
