/*
 * Gives channel values their equality, their total order and the lookup of a text key. The order
 * compares the variant index first and lets the Order visitor compare two values of the same kind,
 * recursing through lists and maps. ZlvCodecMap sorts and searches with operator<, so a change to
 * this order changes which keys count as the same and where they are stored.
 */
#include "platform/channels/zlvcodecvalue.h"

#include <cmath>

ZlvCodecValue::ZlvCodecValue(const char *utf8)
    : ZlvCodecVariant(QString::fromUtf8(utf8)) {}

// The pointer leads into the map itself, so it holds only until the map is changed or destroyed.
const ZlvCodecValue *ZlvCodecValue::find(const QString &key) const {
    const auto *map = get<ZlvCodecMap>();
    if (!map)
        return nullptr;
    const auto it = map->find(ZlvCodecValue(key));
    return it == map->end() ? nullptr : &it->second;
}

bool operator==(const ZlvCodecValue &a, const ZlvCodecValue &b) {
    // Comparing the variants picks the standard library's operator; comparing a and b directly
    // would call this function again without end.
    return a.variant() == b.variant();
}

namespace {
// NaN is handled first because every < with it is false: it would otherwise look equivalent to all
// numbers and break sorting and binary search. 0.0 and -0.0 are equivalent, so they are one map
// key.
template <class F> std::weak_ordering floatOrder(F a, F b) {
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan && bNan)
        return std::weak_ordering::equivalent;
    if (aNan || bNan)
        return aNan ? std::weak_ordering::greater : std::weak_ordering::less;
    if (a < b)
        return std::weak_ordering::less;
    if (b < a)
        return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

// The first difference decides, and otherwise the shorter list comes first: {1, 2} < {1, 2, 0} <
// {1, 3}.
template <class T, class Order>
std::weak_ordering listOrder(const std::vector<T> &a, const std::vector<T> &b, Order order) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (const std::weak_ordering c = order(a[i], b[i]); c != 0)
            return c;
    }
    return a.size() <=> b.size();
}

struct Order {
    std::weak_ordering operator()(std::monostate, std::monostate) const {
        return std::weak_ordering::equivalent;
    }
    std::weak_ordering operator()(double a, double b) const { return floatOrder(a, b); }
    std::weak_ordering operator()(const QString &a, const QString &b) const {
        // Compares character codes, not by locale, so "B" sorts before "a".
        return QString::compare(a, b, Qt::CaseSensitive) <=> 0;
    }
    std::weak_ordering operator()(const std::vector<float> &a, const std::vector<float> &b) const {
        return listOrder(a, b, floatOrder<float>);
    }
    std::weak_ordering operator()(const std::vector<double> &a, const std::vector<double> &b) const {
        return listOrder(a, b, floatOrder<double>);
    }
    std::weak_ordering operator()(const ZlvCodecList &a, const ZlvCodecList &b) const {
        return listOrder(a, b, [](const ZlvCodecValue &x, const ZlvCodecValue &y) { return x <=> y; });
    }
    // Both maps are in key order, so they can be walked side by side; at each step the key counts
    // before the value.
    std::weak_ordering operator()(const ZlvCodecMap &a, const ZlvCodecMap &b) const {
        auto x = a.begin();
        auto y = b.begin();
        for (; x != a.end() && y != b.end(); ++x, ++y) {
            if (const std::weak_ordering c = x->first <=> y->first; c != 0)
                return c;
            if (const std::weak_ordering c = x->second <=> y->second; c != 0)
                return c;
        }
        return a.size() <=> b.size();
    }
    // Booleans, integers and lists of integers: their own order is total.
    template <class T> std::weak_ordering operator()(const T &a, const T &b) const { return a <=> b; }
    // std::visit needs an overload for every pair of kinds, even those that cannot occur here.
    template <class T, class U> std::weak_ordering operator()(const T &, const U &) const {
        return std::weak_ordering::equivalent; // never reached: kinds are compared first
    }
};
} // namespace

// An int32 5 and an int64 5 differ in kind and are therefore two keys; any int32 sorts before any
// int64, whatever their numbers.
std::weak_ordering operator<=>(const ZlvCodecValue &a, const ZlvCodecValue &b) {
    if (a.index() != b.index())
        return a.index() <=> b.index();
    return std::visit(Order{}, a.variant(), b.variant());
}

bool operator<(const ZlvCodecValue &a, const ZlvCodecValue &b) {
    return (a <=> b) < 0;
}
