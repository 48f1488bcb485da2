#pragma once

#include "platform/services/zlviso8601.h"

#include <QString>
#include <nlohmann/json.hpp>

// Small conversions the record writers share, so that a writer emits the same value kinds its
// reader takes.
class ZlvJsonWriter final {
public:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] static Json text(const QString &value) { return value.toStdString(); }
    [[nodiscard]] static Json date(const ZlvDateTime &value);
    [[nodiscard]] static Json optionalDate(const std::optional<ZlvDateTime> &value);
};
