#pragma once

#include "platform/core/zlvkeyhash.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The object type of ZlvJson: the keys stay in the order they were first written (the request
// signature and the record writers depend on it), and a lookup costs the same whatever the size.
// The entries live in one vector; objects of more than a few keys also get a hash index of their
// positions, so reading an object of n keys is linear in n, not quadratic. Writing an existing
// key keeps its place; erasing moves the later entries up (and rebuilds the index).
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class ZlvOrderedMap {
    static_assert(std::is_convertible_v<const Key &, std::string_view>, "keys are texts");

    // Texts other than the key type itself (literals, views) are looked up without a copy.
    template <class K>
    static constexpr bool isKeyLike =
        std::is_convertible_v<const K &, std::string_view> && !std::is_same_v<std::remove_cvref_t<K>, Key>;

public:
    using key_type = Key;
    using mapped_type = T;
    // The key is not const so that growing the vector moves keys instead of copying them; it is
    // never changed in place (the index would lose it), and nothing outside the map reaches it but
    // as a const reference.
    using value_type = std::pair<Key, T>;
    using Container =
        std::vector<value_type, typename std::allocator_traits<Allocator>::template rebind_alloc<value_type>>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using allocator_type = Allocator;
    // Any text compares with a key, so lookups by literal or view need no key of their own.
    using key_compare = std::equal_to<>;

    ZlvOrderedMap() = default;
    explicit ZlvOrderedMap(const Allocator &allocator)
        : m_entries(allocator) {}
    template <class It>
    ZlvOrderedMap(It first, It last, const Allocator &allocator = Allocator())
        : m_entries(allocator) {
        insert(first, last);
    }
    ZlvOrderedMap(std::initializer_list<value_type> init, const Allocator &allocator = Allocator())
        : ZlvOrderedMap(init.begin(), init.end(), allocator) {}

    [[nodiscard]] iterator begin() noexcept { return m_entries.begin(); }
    [[nodiscard]] iterator end() noexcept { return m_entries.end(); }
    [[nodiscard]] const_iterator begin() const noexcept { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return m_entries.end(); }
    [[nodiscard]] const_iterator cbegin() const noexcept { return m_entries.cbegin(); }
    [[nodiscard]] const_iterator cend() const noexcept { return m_entries.cend(); }

    [[nodiscard]] bool empty() const noexcept { return m_entries.empty(); }
    [[nodiscard]] size_type size() const noexcept { return m_entries.size(); }
    [[nodiscard]] size_type max_size() const noexcept {
        return std::min<size_type>(m_entries.max_size(), kNoEntry - 1);
    }

    // Room for n entries: growing to them moves no entry and grows no index.
    void reserve(size_type n) {
        m_entries.reserve(n);
        if (n <= kScanLimit || m_slots.size() >= slotsFor(n))
            return;
        if (m_slots.empty())
            indexAll(slotsFor(n));
        else
            regrow(slotsFor(n));
    }

    void clear() noexcept {
        m_entries.clear();
        m_slots.clear();
    }

    [[nodiscard]] iterator find(const key_type &key) { return begin() + position(key); }
    [[nodiscard]] const_iterator find(const key_type &key) const { return begin() + position(key); }
    template <class K>
    requires isKeyLike<K>
    [[nodiscard]] iterator find(K &&key) { return begin() + position(std::string_view(key)); }
    template <class K>
    requires isKeyLike<K>
    [[nodiscard]] const_iterator find(K &&key) const { return begin() + position(std::string_view(key)); }

    [[nodiscard]] size_type count(const key_type &key) const { return position(key) < size() ? 1 : 0; }
    template <class K>
    requires isKeyLike<K>
    [[nodiscard]] size_type count(K &&key) const { return position(std::string_view(key)) < size() ? 1 : 0; }
    [[nodiscard]] bool contains(std::string_view key) const { return position(key) < size(); }

    T &at(const key_type &key) { return atPosition(position(key)); }
    const T &at(const key_type &key) const { return const_cast<ZlvOrderedMap *>(this)->at(key); }
    template <class K>
    requires isKeyLike<K> T &at(K &&key) { return atPosition(position(std::string_view(key))); }
    template <class K>
    requires isKeyLike<K>
    const T &at(K &&key) const { return const_cast<ZlvOrderedMap *>(this)->at(std::forward<K>(key)); }

    T &operator[](const key_type &key) { return emplace(key).first->second; }
    T &operator[](key_type &&key) { return emplace(std::move(key)).first->second; }
    template <class K>
    requires isKeyLike<K> T &operator[](K &&key) { return emplace(std::forward<K>(key)).first->second; }
    const T &operator[](const key_type &key) const { return at(key); }
    template <class K>
    requires isKeyLike<K>
    const T &operator[](K &&key) const { return at(std::forward<K>(key)); }

    // Adds the key at the end with a value made of `args`; an existing key is left as it is.
    template <class K, class... Args> std::pair<iterator, bool> emplace(K &&key, Args &&...args) {
        const std::string_view text(key);
        // Small objects are scanned and need no hash until they outgrow the scan (or reserve room).
        const bool indexed = !m_slots.empty();
        const std::uint32_t hash = indexed || size() >= kScanLimit ? hashOf(text) : 0;
        const size_type found = indexed ? position(text, hash) : scan(text);
        if (found < size())
            return {begin() + static_cast<difference_type>(found), false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        indexLast(hash);
        return {std::prev(end()), true};
    }

    std::pair<iterator, bool> insert(const value_type &value) { return emplace(value.first, value.second); }
    std::pair<iterator, bool> insert(value_type &&value) {
        return emplace(value.first, std::move(value.second));
    }
    template <class It>
    requires std::is_convertible_v<typename std::iterator_traits<It>::iterator_category,
                                   std::input_iterator_tag>
    void insert(It first, It last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }

    size_type erase(const key_type &key) { return eraseAt(position(key)); }
    template <class K>
    requires isKeyLike<K> size_type erase(K &&key) { return eraseAt(position(std::string_view(key))); }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator pos) { return erase(const_iterator(pos), std::next(const_iterator(pos))); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto next = m_entries.erase(first, last);
        if (first != last)
            rebuildIndex();
        return next;
    }

    // Equal when the same keys hold equal values in the same order (as the writers would emit them).
    friend bool operator==(const ZlvOrderedMap &a, const ZlvOrderedMap &b) {
        return a.m_entries == b.m_entries;
    }
    friend auto operator<=>(const ZlvOrderedMap &a, const ZlvOrderedMap &b) {
        return a.m_entries <=> b.m_entries;
    }

private:
    // Objects this small are searched in place; a scan of a few keys beats hashing.
    static constexpr size_type kScanLimit = 8;
    static constexpr std::uint32_t kNoEntry = 0xffffffffU;

    // One slot of the open-addressed index: an entry position and the low bits of its hash.
    struct Slot {
        std::uint32_t entry = kNoEntry;
        std::uint32_t hash = 0;
    };

    T &atPosition(size_type at) {
        if (at >= size())
            throw std::out_of_range("key not found");
        return m_entries[at].second;
    }

    // The position of the key, or size() when absent.
    [[nodiscard]] size_type position(std::string_view key) const {
        if (m_slots.empty())
            return scan(key);
        return position(key, hashOf(key));
    }
    [[nodiscard]] size_type position(std::string_view key, std::uint32_t hash) const {
        if (m_slots.empty())
            return scan(key);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.entry == kNoEntry)
                return size();
            if (slot.hash == hash && std::string_view(m_entries[slot.entry].first) == key)
                return slot.entry;
        }
    }
    [[nodiscard]] size_type scan(std::string_view key) const {
        for (size_type i = 0; i < size(); ++i) {
            if (std::string_view(m_entries[i].first) == key)
                return i;
        }
        return size();
    }

    size_type eraseAt(size_type at) {
        if (at >= size())
            return 0;
        erase(cbegin() + static_cast<difference_type>(at));
        return 1;
    }

    [[nodiscard]] static std::uint32_t hashOf(std::string_view key) {
        return static_cast<std::uint32_t>(ZlvKeyHash::of(key));
    }

    static void place(std::vector<Slot> &slots, std::uint32_t entry, std::uint32_t hash) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = hash & mask;
        while (slots[i].entry != kNoEntry)
            i = (i + 1) & mask;
        slots[i] = Slot{entry, hash};
    }

    // Twice the entries at least: an index grown or made is at most half full.
    [[nodiscard]] size_type slotsFor(size_type entries) const {
        size_type slots = 4 * kScanLimit;
        while (slots < entries * 2)
            slots *= 2;
        return slots;
    }

    // The index grows once it is three quarters full (probes stay short: a slot is eight bytes,
    // so a probe rarely leaves its cache line); growing reuses the hashes it holds.
    void indexLast(std::uint32_t hash) {
        if (m_slots.empty()) {
            rebuildIndex();
            return;
        }
        if (size() * 4 > m_slots.size() * 3)
            regrow(slotsFor(size()));
        place(m_slots, static_cast<std::uint32_t>(size() - 1), hash);
    }

    void regrow(size_type slots) {
        std::vector<Slot> grown(slots, Slot{});
        for (const Slot &slot : m_slots) {
            if (slot.entry != kNoEntry)
                place(grown, slot.entry, slot.hash);
        }
        m_slots.swap(grown);
    }

    void indexAll(size_type slots) {
        m_slots.assign(slots, Slot{});
        for (size_type i = 0; i < size(); ++i)
            place(m_slots, static_cast<std::uint32_t>(i), hashOf(m_entries[i].first));
    }

    void rebuildIndex() {
        m_slots.clear();
        if (size() > kScanLimit)
            indexAll(slotsFor(size()));
    }

    Container m_entries;
    std::vector<Slot> m_slots;
};
