#pragma once

#include "platform/channels/zlvcodecmap.h"

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class ZlvCodecValue;

using ZlvCodecList = std::vector<ZlvCodecValue>;

using ZlvCodecVariant =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, QString, std::vector<std::uint8_t>,
                 std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>,
                 std::vector<double>, ZlvCodecList, ZlvCodecMap>;

// A value that crosses a channel: everything the standard message codec can carry. The kind is the
// variant's alternative, so int32 and int64 stay apart the way they travel.
class ZlvCodecValue final : public ZlvCodecVariant {
public:
    using ZlvCodecVariant::ZlvCodecVariant;
    using ZlvCodecVariant::operator=;

    ZlvCodecValue() = default;
    // A text literal is a string, never a bool.
    ZlvCodecValue(const char *utf8);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(*this); }
    template <class T> [[nodiscard]] bool is() const { return std::holds_alternative<T>(*this); }
    // Null when the value holds another kind.
    template <class T> [[nodiscard]] const T *get() const { return std::get_if<T>(this); }
    [[nodiscard]] const ZlvCodecVariant &variant() const { return *this; }

    // The value stored under a string key of a map; nothing when this is no map or lacks the key.
    [[nodiscard]] const ZlvCodecValue *find(const QString &key) const;

    friend bool operator==(const ZlvCodecValue &a, const ZlvCodecValue &b);
    // Kinds first, then values; the order is total (a NaN sorts after every other number and
    // equal to every NaN), so a NaN map key is one key like any other.
    friend bool operator<(const ZlvCodecValue &a, const ZlvCodecValue &b);
    // The same total order, so that lists and maps of values compare by it too (the variant's own
    // ordering of doubles is not total).
    friend std::weak_ordering operator<=>(const ZlvCodecValue &a, const ZlvCodecValue &b);
};
