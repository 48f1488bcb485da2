#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

class ZlvCodecValue;

// The map of a channel value: entries kept sorted by key in one array (the order of
// ZlvCodecValue, which is total), each key once. Messages are read and written in key order, so a
// map read from one is built by appending; a lookup is a binary search. Unlike a tree, a map of n
// entries is one allocation, not n.
//
// Keys must not be changed through an iterator: the order would break. What needs the value type
// complete is defined with it, out of line.
class ZlvCodecMap final {
public:
    using key_type = ZlvCodecValue;
    using mapped_type = ZlvCodecValue;
    using value_type = std::pair<ZlvCodecValue, ZlvCodecValue>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using size_type = std::size_t;

    ZlvCodecMap();
    // Like a map's: the first of equal keys stays.
    ZlvCodecMap(std::initializer_list<value_type> entries);
    ZlvCodecMap(const ZlvCodecMap &other);
    ZlvCodecMap(ZlvCodecMap &&other) noexcept;
    ZlvCodecMap &operator=(const ZlvCodecMap &other);
    ZlvCodecMap &operator=(ZlvCodecMap &&other) noexcept;
    ~ZlvCodecMap();

    // The entries in any order; of equal keys the last one stays, as assignment would leave it.
    // Entries already in key order are taken as they are.
    [[nodiscard]] static ZlvCodecMap fromEntries(std::vector<value_type> entries);

    [[nodiscard]] iterator begin() noexcept { return m_entries.begin(); }
    [[nodiscard]] iterator end() noexcept { return m_entries.end(); }
    [[nodiscard]] const_iterator begin() const noexcept { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return m_entries.end(); }
    [[nodiscard]] bool empty() const noexcept;
    [[nodiscard]] size_type size() const noexcept;

    [[nodiscard]] iterator find(const ZlvCodecValue &key);
    [[nodiscard]] const_iterator find(const ZlvCodecValue &key) const;
    [[nodiscard]] bool contains(const ZlvCodecValue &key) const;
    // Throws std::out_of_range when the key is absent.
    [[nodiscard]] const ZlvCodecValue &at(const ZlvCodecValue &key) const;
    // The value under the key, made null when the key is new.
    ZlvCodecValue &operator[](const ZlvCodecValue &key);
    std::pair<iterator, bool> insert_or_assign(ZlvCodecValue key, ZlvCodecValue value);
    // Adds the entry unless the key is there already.
    std::pair<iterator, bool> emplace(ZlvCodecValue key, ZlvCodecValue value);

    friend bool operator==(const ZlvCodecMap &a, const ZlvCodecMap &b);

private:
    [[nodiscard]] iterator lowerBound(const ZlvCodecValue &key);

    std::vector<value_type> m_entries;
};
