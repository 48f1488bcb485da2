#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvjsonreader.h"

#include <QString>
#include <cstdint>

// The value kinds of the home page data, over the shared record reader: a missing or null text
// reads "", an integer 0, an "any" value the empty text and a text-form value the text "null".
// Readers of the page-data records name one kind per key, so they read like their key tables.
class ZlvPageDataReader final {
public:
    using Json = ZlvJson;
    // The reader refers to `object`: it must outlive the reader.
    explicit ZlvPageDataReader(const ZlvJson &object)
        : m_in(object) {}
    explicit ZlvPageDataReader(ZlvJson &&) = delete;

    [[nodiscard]] bool ok() const { return m_in.ok(); }
    [[nodiscard]] ZlvJsonReader &reader() { return m_in; }

    void text(const char *key, QString &out);
    void integer(const char *key, std::int64_t &out);
    void any(const char *key, ZlvJson &out);
    void textForm(const char *key, QString &out);

private:
    ZlvJsonReader m_in;
};
