/*
 * Compares a signed request's "sign" header and query with what its JSON body implies. The body is
 * flattened into ordered key and text pairs for the query comparison, while the signature is
 * recomputed from the body directly. A body that is not an object yields no pairs, so
 * bodyIsParameterMap is the check that rejects lists and plain values.
 */
#include "sample-service/lib/zlvsamplesigncheck.h"

#include "platform/services/zlvscalartext.h"
#include "platform/services/zlvsignature.h"

#include <optional>

namespace {
// The query text of a scalar; nullopt for a list or map, whose encoding is not compared.
std::optional<QString> scalarText(const ZlvJson &value) {
    if (value.is_null())
        return QString();
    if (const std::optional<std::string> text = ZlvScalarText::of(value))
        return QString::fromStdString(*text);
    return std::nullopt;
}

struct Expected {
    QString key;
    std::optional<QString> value;
};

QList<Expected> expectedPairs(const ZlvJson &params) {
    QList<Expected> pairs;
    if (!params.is_object())
        return pairs;
    for (const auto &[key, value] : params.items()) {
        const QString name = QString::fromStdString(key);
        // A list repeats its key: {"a": [1, 2]} expects two pairs named "a", and an empty list
        // expects none.
        if (value.is_array()) {
            for (const auto &item : value)
                pairs.append({name, scalarText(item)});
        } else {
            pairs.append({name, scalarText(value)});
        }
    }
    return pairs;
}
} // namespace

bool ZlvSampleSignCheck::bodyIsParameterMap(const ZlvSampleRequest &request) {
    return !request.bodyUnreadable && (request.json.is_null() || request.json.is_object());
}

bool ZlvSampleSignCheck::signMatches(const ZlvSampleRequest &request, const QString &salt) {
    if (!request.hasHeader(QStringLiteral("sign")))
        return false;
    return request.header(QStringLiteral("sign")) == ZlvSignature::sign(request.json, salt);
}

bool ZlvSampleSignCheck::queryMatchesBody(const ZlvSampleRequest &request) {
    const QList<Expected> expected = expectedPairs(request.json);
    const auto received = request.queryItems();
    if (received.size() < expected.size())
        return false;
    // Extra pairs may only lead: with 5 received and 3 expected, the comparison starts at index 2.
    const qsizetype offset = received.size() - expected.size();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto &[key, value] = received.at(offset + i);
        if (key != expected.at(i).key)
            return false;
        if (expected.at(i).value && *expected.at(i).value != value)
            return false;
    }
    return true;
}
