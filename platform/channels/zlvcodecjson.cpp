#include "platform/channels/zlvcodecjson.h"

#include <limits>

namespace {
template <class T> ZlvJson arrayJson(const std::vector<T> &values) {
    auto out = ZlvJson::array();
    for (const T &v : values)
        out.push_back(v);
    return out;
}

struct ToJson {
    ZlvJson operator()(std::monostate) const { return nullptr; }
    ZlvJson operator()(bool v) const { return v; }
    ZlvJson operator()(std::int32_t v) const { return v; }
    ZlvJson operator()(std::int64_t v) const { return v; }
    ZlvJson operator()(double v) const { return v; }
    ZlvJson operator()(const QString &v) const { return v.toStdString(); }
    ZlvJson operator()(const std::vector<std::uint8_t> &v) const { return arrayJson(v); }
    ZlvJson operator()(const std::vector<std::int32_t> &v) const { return arrayJson(v); }
    ZlvJson operator()(const std::vector<std::int64_t> &v) const { return arrayJson(v); }
    ZlvJson operator()(const std::vector<float> &v) const { return arrayJson(v); }
    ZlvJson operator()(const std::vector<double> &v) const { return arrayJson(v); }
    ZlvJson operator()(const ZlvCodecList &v) const {
        auto out = ZlvJson::array();
        for (const auto &item : v)
            out.push_back(ZlvCodecJson::toJson(item));
        return out;
    }
    ZlvJson operator()(const ZlvCodecMap &v) const {
        auto out = ZlvJson::object();
        for (const auto &[key, item] : v) {
            const auto *text = key.get<QString>();
            out[text ? text->toStdString() : ZlvCodecJson::toJson(key).dump()] = ZlvCodecJson::toJson(item);
        }
        return out;
    }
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
        ZlvCodecMap map;
        for (const auto &[key, item] : json.items())
            map.insert_or_assign(ZlvCodecValue(QString::fromStdString(key)), fromJson(item));
        return map;
    }
    }
    return {};
}

ZlvJson ZlvCodecJson::toJson(const ZlvCodecValue &value) {
    return std::visit(ToJson{}, value.variant());
}
