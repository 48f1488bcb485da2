/*
 * Keeps a channel map as one array sorted by key, so that lookups are binary searches and two maps
 * can be compared entry by entry. Every lookup goes through lowerBound, and single insertions go
 * through emplace, which keeps the order and the uniqueness of keys; fromEntries restores both for
 * a whole batch. Keys count as equal when neither is less than the other. An insertion can move
 * entries, so iterators and references from earlier calls must not be kept across it.
 */
#include "platform/channels/zlvcodecmap.h"

#include "platform/channels/zlvcodecvalue.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

ZlvCodecMap::ZlvCodecMap() = default;
ZlvCodecMap::ZlvCodecMap(const ZlvCodecMap &other) = default;
ZlvCodecMap::ZlvCodecMap(ZlvCodecMap &&other) noexcept = default;
ZlvCodecMap &ZlvCodecMap::operator=(const ZlvCodecMap &other) = default;
ZlvCodecMap &ZlvCodecMap::operator=(ZlvCodecMap &&other) noexcept = default;
ZlvCodecMap::~ZlvCodecMap() = default;

ZlvCodecMap::ZlvCodecMap(std::initializer_list<value_type> entries) {
    for (const value_type &entry : entries)
        emplace(entry.first, entry.second);
}

ZlvCodecMap ZlvCodecMap::fromEntries(std::vector<value_type> entries) {
    const auto keyLess = [](const value_type &a, const value_type &b) { return a.first < b.first; };
    // True for equal neighbours as well, so a sorted batch with a duplicate key still takes the
    // sorting path below, where duplicates are merged.
    const auto outOfOrder = [](const value_type &a, const value_type &b) { return !(a.first < b.first); };
    ZlvCodecMap map;
    if (std::adjacent_find(entries.begin(), entries.end(), outOfOrder) == entries.end()) {
        map.m_entries = std::move(entries);
        return map;
    }
    // The sort must be stable: equal keys then keep their input order, and the last of a run is
    // the latest given.
    std::stable_sort(entries.begin(), entries.end(), keyLess);
    // Of a run of equal keys the last one stays.
    map.m_entries.reserve(entries.size());
    for (value_type &entry : entries) {
        // After sorting, "not less" can only mean equal. The keys 1:a, 2:b, 1:c sort to 1:a, 1:c,
        // 2:b; 1:c overwrites 1:a, leaving 1:c, 2:b.
        if (!map.m_entries.empty() && !(map.m_entries.back().first < entry.first))
            map.m_entries.back() = std::move(entry);
        else
            map.m_entries.push_back(std::move(entry));
    }
    return map;
}

bool ZlvCodecMap::empty() const noexcept {
    return m_entries.empty();
}

ZlvCodecMap::size_type ZlvCodecMap::size() const noexcept {
    return m_entries.size();
}

// Gives the first entry whose key is not less than the given one, which is also where a new key
// belongs; end() when every key is smaller.
ZlvCodecMap::iterator ZlvCodecMap::lowerBound(const ZlvCodecValue &key) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                            [](const value_type &entry, const ZlvCodecValue &k) { return entry.first < k; });
}

ZlvCodecMap::iterator ZlvCodecMap::find(const ZlvCodecValue &key) {
    const auto it = lowerBound(key);
    return it != m_entries.end() && !(key < it->first) ? it : m_entries.end();
}

ZlvCodecMap::const_iterator ZlvCodecMap::find(const ZlvCodecValue &key) const {
    // The cast only shares the lookup: the non-const find changes nothing.
    return const_cast<ZlvCodecMap *>(this)->find(key);
}

bool ZlvCodecMap::contains(const ZlvCodecValue &key) const {
    return find(key) != end();
}

const ZlvCodecValue &ZlvCodecMap::at(const ZlvCodecValue &key) const {
    const auto it = find(key);
    if (it == end())
        throw std::out_of_range("no such key in the channel map");
    return it->second;
}

ZlvCodecValue &ZlvCodecMap::operator[](const ZlvCodecValue &key) {
    return emplace(key, ZlvCodecValue()).first->second;
}

std::pair<ZlvCodecMap::iterator, bool> ZlvCodecMap::emplace(ZlvCodecValue key, ZlvCodecValue value) {
    // Entries come in key order most of the time: then the new one goes at the end.
    if (m_entries.empty() || m_entries.back().first < key) {
        m_entries.emplace_back(std::move(key), std::move(value));
        return {std::prev(m_entries.end()), true};
    }
    // A key at or before the last one: look for its place, and shift the later entries up if it is
    // new.
    const auto it = lowerBound(key);
    if (it != m_entries.end() && !(key < it->first))
        return {it, false};
    return {m_entries.emplace(it, std::move(key), std::move(value)), true};
}

std::pair<ZlvCodecMap::iterator, bool> ZlvCodecMap::insert_or_assign(ZlvCodecValue key, ZlvCodecValue value) {
    // emplace drops its value argument when the key exists, so a null goes in first and the real
    // value is assigned afterwards in both cases.
    auto [it, inserted] = emplace(std::move(key), ZlvCodecValue());
    it->second = std::move(value);
    return {it, inserted};
}

bool operator==(const ZlvCodecMap &a, const ZlvCodecMap &b) {
    return a.m_entries == b.m_entries;
}
