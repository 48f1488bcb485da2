#include "sample-service/lib/zlvsamplerequest.h"

#include "platform/services/zlvurlencoding.h"

QString ZlvSampleRequest::header(const QString &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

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
