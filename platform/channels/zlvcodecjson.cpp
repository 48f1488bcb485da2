/*
 * Converts between channel values and JSON in both directions. fromJson switches on the JSON type
 * and recurses into arrays and objects; toJson visits the value's alternative with ToJson, which
 * carries the nesting depth from container to container. A typed array does not survive a round
 * trip, because it becomes a plain JSON array and comes back as a general list.
 */
#include "platform/channels/zlvcodecjson.h"

#include <limits>
#include <utility>
#include <vector>

namespace {
// Bytes come out as an array of numbers too, not as JSON binary.
template <class T> ZlvJson arrayJson(const std::vector<T> &values) {
    auto out = ZlvJson::array();
    for (const T &v : values)
        out.push_back(v);
    return out;
}

// Refuses the whole value when it nests too deep (the caller turns that into null).
struct TooDeep {};

// One visitor serves one level: depth counts the lists and maps around the value, and inner()
// visits each child with a new visitor one deeper.
struct ToJson {
    int depth = 0;

    ZlvJson operator()(std::monostate) const { return nullptr; }
    ZlvJson operator()(bool v) const { return v; }
    ZlvJson operator()(std::int32_t v) const { return v; }
    ZlvJson operator()(std::int64_t v) const { return v; }
    ZlvJson operator()(double v) const { return v; }
    ZlvJson operator()(const QString &v) const { return v.toStdString(); }
    template <class T> ZlvJson operator()(const std::vector<T> &v) const {
        enter();
        return arrayJson(v);
    }
    ZlvJson operator()(const ZlvCodecList &v) const {
        enter();
        auto out = ZlvJson::array();
        for (const auto &item : v)
            out.push_back(inner(item));
        return out;
    }
    ZlvJson operator()(const ZlvCodecMap &v) const {
        enter();
        auto out = ZlvJson::object();
        out.get_ref<ZlvJson::object_t &>().reserve(v.size());
        for (const auto &[key, item] : v) {
            const auto *text = key.get<QString>();
            // An int32 key 5 becomes the member "5". If the map also holds the text "5", both
            // write the same member and the text key's value stays, since int32 keys sort before
            // strings.
            out[text ? text->toStdString() : inner(key).dump()] = inner(item);
        }
        return out;
    }

    // Only containers call this, before they convert an element. Depths 0 to 127 pass, so 128
    // nested lists convert and one more inside them throws; a plain value inside the 128th is
    // still fine.
    void enter() const {
        if (depth >= ZlvCodecJson::kMaxDepth)
            throw TooDeep{};
    }
    ZlvJson inner(const ZlvCodecValue &value) const { return std::visit(ToJson{depth + 1}, value.variant()); }
};
} // namespace

ZlvCodecValue ZlvCodecJson::fromJson(const ZlvJson &json) {
    switch (json.type()) {
    case ZlvJson::value_t::null:
    case ZlvJson::value_t::discarded:
        return {};
    case ZlvJson::value_t::boolean:
        return json.get<bool>();
    case ZlvJson::value_t::number_integer: {
        const auto v = json.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(v);
        return v;
    }
    // 7 becomes int32, 2147483648 becomes int64, and 9223372036854775808 becomes a double, which
    // may round large values. The limits are cast to unsigned so that both sides compare in one
    // type.
    case ZlvJson::value_t::number_unsigned: {
        const auto v = json.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(v);
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(v);
        return static_cast<double>(v);
    }
    case ZlvJson::value_t::number_float:
        return json.get<double>();
    case ZlvJson::value_t::string:
        return QString::fromStdString(json.get<std::string>());
    case ZlvJson::value_t::binary: {
        const auto &bytes = json.get_binary();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    case ZlvJson::value_t::array: {
        ZlvCodecList list;
        list.reserve(json.size());
        for (const auto &item : json)
            list.push_back(fromJson(item));
        return list;
    }
    case ZlvJson::value_t::object: {
        std::vector<ZlvCodecMap::value_type> entries;
        entries.reserve(json.size());
        for (const auto &[key, item] : json.items())
            entries.emplace_back(QString::fromStdString(key), fromJson(item));
        // The map sorts them. Two keys that are not UTF-8 can become the same text: the later one
        // wins, as it would by assignment.
        return ZlvCodecMap::fromEntries(std::move(entries));
    }
    }
    return {};
}

// TooDeep leaves through all the visitors at once, so the partly built result is dropped and the
// caller gets null, not a truncated value.
ZlvJson ZlvCodecJson::toJson(const ZlvCodecValue &value) {
    try {
        return std::visit(ToJson{}, value.variant());
    } catch (const TooDeep &) {
        return nullptr;
    }
}
