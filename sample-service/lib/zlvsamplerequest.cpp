/*
 * Looks up headers, query pairs and JSON members of a received request by scanning them on demand;
 * nothing is indexed or cached, and on duplicates the first header or query pair wins.
 */
#include "sample-service/lib/zlvsamplerequest.h"

#include "platform/services/zlvurlencoding.h"

QString ZlvSampleRequest::header(const QString &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells a header sent with an empty value from an absent one, which header() cannot.
bool ZlvSampleRequest::hasHeader(const QString &name) const {
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QPair<QString, QString>> ZlvSampleRequest::queryItems() const {
    if (query.isEmpty())
        return {};
    return ZlvUrlEncoding::parseQuery(query);
}

QString ZlvSampleRequest::queryValue(const QString &key) const {
    for (const auto &[name, value] : queryItems()) {
        if (name == key)
            return value;
    }
    return {};
}

std::optional<std::string> ZlvSampleRequest::textIn(const ZlvJson &object, const char *key) {
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (it->is_string())
        return it->get<std::string>();
    // Signed and unsigned integers pass: 5 gives "5", while 5.0, true and null give nothing.
    if (it->is_number_integer())
        return std::to_string(it->get<std::int64_t>());
    return std::nullopt;
}
