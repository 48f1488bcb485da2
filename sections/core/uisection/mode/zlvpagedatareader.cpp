/*
 * Binds each value kind to one fixed fallback and forwards the read to the wrapped record reader,
 * so a caller passes only the key and the variable to fill.
 */
#include "sections/core/uisection/mode/zlvpagedatareader.h"

namespace {
const ZlvKeyRule<QString> kText = zlvOr(QString());
const ZlvKeyRule<std::int64_t> kInteger = zlvOr<std::int64_t>(0);
const ZlvKeyRule<ZlvJson> kAny = zlvOr(ZlvJson(""));
const QString kNullText = QStringLiteral("null");
} // namespace

void ZlvPageDataReader::text(const char *key, QString &out) {
    m_in.text(key, out, kText);
}

void ZlvPageDataReader::integer(const char *key, std::int64_t &out) {
    m_in.integer(key, out, kInteger);
}

void ZlvPageDataReader::any(const char *key, ZlvJson &out) {
    m_in.any(key, out, kAny);
}

void ZlvPageDataReader::textForm(const char *key, QString &out) {
    m_in.textForm(key, out, kNullText);
}
