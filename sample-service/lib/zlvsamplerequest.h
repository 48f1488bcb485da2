#pragma once

#include "platform/core/zlvjson.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <optional>
#include <string>

// One request as the sample service received it.
struct ZlvSampleRequest {
    QString method;                         // "GET", "POST", "PUT", ...
    QString path;                           // decoded path, e.g. "/mes/queryMesUserInfo"
    QString query;                          // the query as it came, without "?"
    QList<QPair<QString, QString>> headers; // in arrival order
    QByteArray body;
    ZlvJson json;                // the parsed body; null for an empty, "null" or unreadable body
    bool bodyUnreadable = false; // a body that is not empty and is no JSON text

    // First header of that name, compared without case; empty when absent.
    [[nodiscard]] QString header(const QString &name) const;
    [[nodiscard]] bool hasHeader(const QString &name) const;
    // The query's decoded key/value pairs in order.
    [[nodiscard]] QList<QPair<QString, QString>> queryItems() const;
    // The value of the first query pair with that key; empty when absent.
    [[nodiscard]] QString queryValue(const QString &key) const;
    // A parameter of the JSON body as text: a string, or an integer in decimal; empty otherwise.
    [[nodiscard]] std::string bodyText(const char *key) const {
        return textIn(json, key).value_or(std::string());
    }

    // A member of a JSON object as text, as bodyText reads one; nothing when absent or of another
    // kind.
    [[nodiscard]] static std::optional<std::string> textIn(const ZlvJson &object, const char *key);
};

Q_DECLARE_METATYPE(ZlvSampleRequest)
