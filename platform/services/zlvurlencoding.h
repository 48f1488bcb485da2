#pragma once

#include "platform/core/zlvjson.h"

#include <QList>
#include <QPair>
#include <QString>

// URI and query encoding shared by the program and the sample service.
class ZlvUrlEncoding final {
public:
    // Percent-encodes UTF-8 bytes; letters, digits and -_.!~*'() are kept.
    [[nodiscard]] static QString uriComponent(const QString &text);
    [[nodiscard]] static QString decodeUriComponent(const QString &text);
    // Query component: a blank becomes "+", "+" becomes "%2B"; letters, digits and -_.~* kept.
    [[nodiscard]] static QString queryComponent(const QString &text);
    // "+" reads as a blank; %XX sequences are decoded as UTF-8; a malformed escape stays as written.
    [[nodiscard]] static QString decodeQueryComponent(const QString &text);

    // The query string of a parameter map, in the map's order: key=value pairs joined by "&";
    // keys and texts encoded as query components, numbers as ZlvNumberText writes them (encoded:
    // "1e+21" -> "1e%2B21"), true/false; null gives the key alone; a list repeats the key once
    // per item (an empty list gives nothing); a map, or a list inside a list, is its JSON text.
    // Anything but a map gives the empty text.
    [[nodiscard]] static QString queryString(const ZlvJson &params);
    // One value as queryString writes it after "key=": a text or a real encoded, an integer in
    // decimal, true/false; anything else (null, a list, a map) is its JSON text, encoded.
    [[nodiscard]] static QString queryValue(const ZlvJson &value);
    // Splits "a=1&b=x+y" into decoded (key, value) pairs in order; a pair without "=" has an
    // empty value; empty pieces ("a=1&&b=2") are skipped.
    [[nodiscard]] static QList<QPair<QString, QString>> parseQuery(const QString &query);
    // The pairs of parseQuery(encodedQuery) as a map of texts, in order of first appearance; a
    // repeated key keeps its last value.
    [[nodiscard]] static ZlvJson queryArguments(const QString &encodedQuery);
};
