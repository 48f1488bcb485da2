#include "sample-service/lib/zlvsamplesigncheck.h"

#include "platform/services/zlvnumbertext.h"
#include "platform/services/zlvsignature.h"

#include <optional>

namespace {
// The query text of a scalar; nullopt for a list or map, whose encoding is not compared.
std::optional<QString> scalarText(const nlohmann::ordered_json &value) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Type::null:
        return QString();
    case Type::string:
        return QString::fromStdString(value.get<std::string>());
    case Type::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Type::number_integer:
        return QString::fromStdString(ZlvNumberText::integer(value.get<std::int64_t>()));
    case Type::number_unsigned:
        return QString::fromStdString(ZlvNumberText::unsignedInteger(value.get<std::uint64_t>()));
    case Type::number_float:
        return QString::fromStdString(ZlvNumberText::real(value.get<double>()));
    default:
        return std::nullopt;
    }
}

struct Expected {
    QString key;
    std::optional<QString> value;
};

QList<Expected> expectedPairs(const nlohmann::ordered_json &params) {
    QList<Expected> pairs;
    if (!params.is_object())
        return pairs;
    for (const auto &[key, value] : params.items()) {
        const QString name = QString::fromStdString(key);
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
    if (request.body.trimmed().isEmpty())
        return true;
    const auto parsed = nlohmann::ordered_json::parse(
        request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    return !parsed.is_discarded() && (parsed.is_null() || parsed.is_object());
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
