/*
 * Converts ZlvCodecValue trees to bytes and back. Writer appends a type byte and a payload for
 * each value and calls itself for the items of lists and maps; Reader follows the same layout in
 * reverse, so a change to one needs the matching change in the other. Reader checks each read
 * against the bytes left and against what the enclosing containers still need, and returns nothing
 * on failure. Both count alignment from the start of the buffer, not of the value.
 */
#include "platform/channels/zlvstandardmessagecodec.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// These bytes are the wire format shared by Writer and Reader, so renumbering one breaks exchange
// with the other end. The value 5 is not assigned, and Reader rejects it like any unknown type.
enum : std::uint8_t {
    kNull = 0,
    kTrue = 1,
    kFalse = 2,
    kInt32 = 3,
    kInt64 = 4,
    kFloat64 = 6,
    kString = 7,
    kUint8List = 8,
    kInt32List = 9,
    kInt64List = 10,
    kFloat64List = 11,
    kList = 12,
    kMap = 13,
    kFloat32List = 14,
};

// Deeper nesting than this is treated as garbage rather than risking the stack.
constexpr int kMaxDepth = 256;

// Appends to a buffer it does not own. The buffer must begin at the message start, because align()
// derives the padding from its current size.
class Writer final {
public:
    explicit Writer(QByteArray &out)
        : m_out(out) {}

    void value(const ZlvCodecValue &value) {
        std::visit([this](const auto &v) { write(v); }, value.variant());
    }

private:
    void byte(std::uint8_t b) { m_out.append(static_cast<char>(b)); }

    // Copies the bits into an unsigned integer of the same width, so floats and integers share one
    // byte-swapping path and the output is little-endian on any host.
    template <class T> void scalar(T v) {
        using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                        std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
        Bits bits;
        std::memcpy(&bits, &v, sizeof bits);
        bits = qToLittleEndian(bits);
        m_out.append(reinterpret_cast<const char *>(&bits), sizeof bits);
    }

    // The first byte is the size itself or a marker for a wider one. 253 is written as 253; 300 as
    // 254, 44, 1, since 300 = 1 * 256 + 44; 70000 as 255, 112, 17, 1, 0.
    void size(std::size_t n) {
        if (n < 254) {
            byte(static_cast<std::uint8_t>(n));
        } else if (n <= 0xffff) {
            byte(254);
            scalar(static_cast<std::uint16_t>(n));
        } else {
            byte(255);
            scalar(static_cast<std::uint32_t>(n));
        }
    }

    // Pads with zeros to the next multiple. At size 13 with alignment 8 the remainder is 5, so 3
    // zeros bring the size to 16.
    void align(qsizetype alignment) {
        const qsizetype mod = m_out.size() % alignment;
        if (mod)
            m_out.append(alignment - mod, '\0');
    }

    template <class T> void array(std::uint8_t type, const std::vector<T> &v) {
        byte(type);
        size(v.size());
        // The padding sits between the count and the elements, and is written even for an empty
        // array; Reader::array() skips it in the same place.
        if constexpr (sizeof(T) > 1)
            align(sizeof(T));
        for (const T &x : v) {
            if constexpr (sizeof(T) == 1)
                byte(x);
            else
                scalar(x);
        }
    }

    void write(std::monostate) { byte(kNull); }
    void write(bool v) { byte(v ? kTrue : kFalse); }
    void write(std::int32_t v) {
        byte(kInt32);
        scalar(v);
    }
    void write(std::int64_t v) {
        byte(kInt64);
        scalar(v);
    }
    void write(double v) {
        byte(kFloat64);
        // Float64 is the one scalar that is padded. The integers follow their type byte directly.
        align(8);
        scalar(v);
    }
    void write(const QString &v) {
        const QByteArray utf8 = v.toUtf8();
        byte(kString);
        // The size counts UTF-8 bytes, not QString's UTF-16 units: "é" is one unit but is written
        // with size 2.
        size(static_cast<std::size_t>(utf8.size()));
        m_out.append(utf8);
    }
    void write(const std::vector<std::uint8_t> &v) { array(kUint8List, v); }
    void write(const std::vector<std::int32_t> &v) { array(kInt32List, v); }
    void write(const std::vector<std::int64_t> &v) { array(kInt64List, v); }
    void write(const std::vector<float> &v) { array(kFloat32List, v); }
    void write(const std::vector<double> &v) { array(kFloat64List, v); }
    void write(const ZlvCodecList &v) {
        byte(kList);
        size(v.size());
        for (const auto &item : v)
            value(item);
    }
    void write(const ZlvCodecMap &v) {
        byte(kMap);
        size(v.size());
        for (const auto &[key, item] : v) {
            value(key);
            value(item);
        }
    }

    QByteArray &m_out;
};

// Reads forward from a position in bytes it does not own, so the array must outlive it. After a
// failure the position may be in the middle of a value, and the reader should be discarded.
class Reader final {
public:
    Reader(const QByteArray &in, qsizetype position)
        : m_data(reinterpret_cast<const std::uint8_t *>(in.constData()))
        , m_size(in.size())
        , m_pos(position)
        , m_reservable(static_cast<std::size_t>(in.size() - position)) {}

    [[nodiscard]] qsizetype position() const { return m_pos; }

    std::optional<ZlvCodecValue> value(int depth) {
        // The outermost value has depth 0 and depth 256 still passes, so a chain of 257 nested
        // values is the longest accepted.
        if (depth > kMaxDepth)
            return std::nullopt;
        std::uint8_t type = 0;
        if (!byte(type))
            return std::nullopt;
        switch (type) {
        case kNull:
            return ZlvCodecValue();
        case kTrue:
            return ZlvCodecValue(true);
        case kFalse:
            return ZlvCodecValue(false);
        case kInt32:
            return scalarValue<std::int32_t>();
        case kInt64:
            return scalarValue<std::int64_t>();
        case kFloat64:
            if (!align(8))
                return std::nullopt;
            return scalarValue<double>();
        case kString: {
            std::size_t n = 0;
            if (!size(n) || !available(n))
                return std::nullopt;
            QString text =
                QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_pos), static_cast<qsizetype>(n));
            m_pos += static_cast<qsizetype>(n);
            return ZlvCodecValue(std::move(text));
        }
        case kUint8List:
            return array<std::uint8_t>();
        case kInt32List:
            return array<std::int32_t>();
        case kInt64List:
            return array<std::int64_t>();
        case kFloat32List:
            return array<float>();
        case kFloat64List:
            return array<double>();
        case kList: {
            std::size_t n = 0;
            // Every element takes at least one byte: a larger count is a lie, not a reason to allocate.
            if (!size(n) || !promise(n))
                return std::nullopt;
            ZlvCodecList list;
            list.reserve(reservable(n));
            for (std::size_t i = 0; i < n; ++i) {
                // The item now being read must leave the promise, or its own byte would be held
                // back from it. For two nulls, 2 bytes are left and 2 are promised; lowered to 1,
                // the first read passes because 1 <= 2 - 1, while 2 would fail.
                --m_promised;
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                list.push_back(std::move(*item));
            }
            return ZlvCodecValue(std::move(list));
        }
        case kMap: {
            std::size_t n = 0;
            // Each entry is a key and an item, so it promises two values. The division check keeps
            // n * 2 from wrapping where size_t has 32 bits.
            if (!size(n) || n > std::numeric_limits<std::size_t>::max() / 2 || !promise(n * 2))
                return std::nullopt;
            std::vector<ZlvCodecMap::value_type> entries;
            entries.reserve(reservable(n));
            for (std::size_t i = 0; i < n; ++i) {
                --m_promised;
                auto key = value(depth + 1);
                if (!key)
                    return std::nullopt;
                // Lowered separately from the key, so that while the key is read a byte stays
                // reserved for its item.
                --m_promised;
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                entries.emplace_back(std::move(*key), std::move(*item));
            }
            // In key order as written; any other order is sorted, and a repeated key keeps its
            // last value.
            return ZlvCodecValue(ZlvCodecMap::fromEntries(std::move(entries)));
        }
        default:
            return std::nullopt;
        }
    }

private:
    // Room for up to n list elements, taken from one budget for the whole message: every element
    // takes at least one byte, so all lists together never reserve more elements than the message
    // has bytes, however deep they nest. Lists past the budget grow as they are read.
    std::size_t reservable(std::size_t n) {
        const std::size_t granted = std::min(n, m_reservable);
        m_reservable -= granted;
        return granted;
    }

    // Whether n more bytes can be read here and still leave a byte for every element promised
    // by the lists and maps around this one.
    [[nodiscard]] bool available(std::size_t n) const {
        const auto left = static_cast<std::size_t>(m_size - m_pos);
        // The order matters: the subtraction is unsigned and would wrap if n were larger than what
        // is left.
        return n <= left && m_promised <= left - n;
    }

    // A list or map about to read n elements, each of at least one byte after this point. A count
    // that the bytes left cannot hold, beside what the enclosing containers still owe, fails here,
    // before anything is read: nested lists that each claim the whole rest of the message fail at
    // the second level, not after the deepest one has read it all.
    bool promise(std::size_t n) {
        // Say 10 bytes are left and an outer list claims 5. Its first item lowers the promise to 4
        // and spends 2 bytes on type and size, leaving 8. An inner count of 4 passes, as 4 <= 8 -
        // 4; a count of 5 fails, as 4 > 8 - 5.
        if (!available(n))
            return false;
        m_promised += n;
        return true;
    }

    bool byte(std::uint8_t &out) {
        if (!available(1))
            return false;
        out = m_data[m_pos++];
        return true;
    }

    template <class T> bool scalar(T &out) {
        if (!available(sizeof(T)))
            return false;
        if constexpr (sizeof(T) == 1) {
            out = static_cast<T>(m_data[m_pos]);
        } else {
            using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                            std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
            // Reads from a byte pointer that need not be aligned, which int32 and int64 scalars
            // depend on because they carry no padding.
            Bits bits = qFromLittleEndian<Bits>(m_data + m_pos);
            std::memcpy(&out, &bits, sizeof out);
        }
        m_pos += static_cast<qsizetype>(sizeof(T));
        return true;
    }

    template <class T> std::optional<ZlvCodecValue> scalarValue() {
        T v{};
        if (!scalar(v))
            return std::nullopt;
        return ZlvCodecValue(v);
    }

    bool size(std::size_t &out) {
        std::uint8_t first = 0;
        if (!byte(first))
            return false;
        // Mirrors Writer::size(), but also accepts a longer form than needed: 254, 5, 0 reads as
        // 5.
        if (first < 254) {
            out = first;
            return true;
        }
        if (first == 254) {
            std::uint16_t n = 0;
            if (!scalar(n))
                return false;
            out = n;
            return true;
        }
        std::uint32_t n = 0;
        if (!scalar(n))
            return false;
        out = n;
        return true;
    }

    bool align(qsizetype alignment) {
        const qsizetype mod = m_pos % alignment;
        if (!mod)
            return true;
        // Padding must exist in full, but its content is not looked at.
        if (!available(static_cast<std::size_t>(alignment - mod)))
            return false;
        m_pos += alignment - mod;
        return true;
    }

    template <class T> std::optional<ZlvCodecValue> array() {
        std::size_t n = 0;
        if (!size(n))
            return std::nullopt;
        if constexpr (sizeof(T) > 1) {
            if (!align(sizeof(T)))
                return std::nullopt;
        }
        // Checked before the vector is allocated, so a false count costs no memory. The division
        // keeps the multiplication from overflowing.
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T) || !available(n * sizeof(T)))
            return std::nullopt;
        std::vector<T> v(n);
        for (auto &x : v)
            scalar(x);
        return ZlvCodecValue(std::move(v));
    }

    const std::uint8_t *m_data;
    qsizetype m_size;
    qsizetype m_pos;
    std::size_t m_reservable;
    // Elements of the open lists and maps not read yet; each takes at least one byte.
    std::size_t m_promised = 0;
};

} // namespace

const ZlvStandardMessageCodec &ZlvStandardMessageCodec::instance() {
    static constinit const ZlvStandardMessageCodec codec;
    return codec;
}

QByteArray ZlvStandardMessageCodec::encodeMessage(const ZlvCodecValue &value) const {
    QByteArray out;
    writeValue(out, value);
    return out;
}

std::optional<ZlvCodecValue> ZlvStandardMessageCodec::decodeMessage(const QByteArray &message) const {
    // Null therefore has two accepted forms: no bytes at all, or the single type byte that
    // encodeMessage() writes.
    if (message.isEmpty())
        return ZlvCodecValue();
    qsizetype position = 0;
    auto value = readValue(message, position);
    if (!value || position != message.size())
        return std::nullopt;
    return value;
}

void ZlvStandardMessageCodec::writeValue(QByteArray &out, const ZlvCodecValue &value) const {
    Writer(out).value(value);
}

std::optional<ZlvCodecValue> ZlvStandardMessageCodec::readValue(const QByteArray &in,
                                                                qsizetype &position) const {
    // Reader casts the remaining length to an unsigned type, so a position past the end must stop
    // here. A position equal to the size goes on and fails for want of a type byte.
    if (position < 0 || position > in.size())
        return std::nullopt;
    Reader reader(in, position);
    auto value = reader.value(0);
    // On failure the caller's position stays unchanged, which decodeEnvelope() of the method codec
    // relies on.
    if (value)
        position = reader.position();
    return value;
}
