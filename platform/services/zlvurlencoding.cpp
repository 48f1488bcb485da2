/*
 * Encodes and decodes through one shared encoder and one shared decoder; the URI and query forms
 * differ in the characters kept and in how a blank is written. queryString builds its text from a
 * JSON map by way of queryComponent and queryValue. In the other direction parseQuery splits and
 * decodes, and queryArguments collects its pairs into a map. That way back yields texts only, so
 * numbers and booleans do not regain their types.
 */
#include "platform/services/zlvurlencoding.h"

#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvscalartext.h"

#include <QStringList>

#include <cstring>

namespace {
// Plain ASCII ranges: the bytes of a multi-byte character fall outside them and get escaped.
bool isAlphaNumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

QString percentEncode(const QString &text, const char *kept, bool blankAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    // Three bytes for one is the longest result, reached when every byte is escaped.
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // strchr also matches the terminator of `kept`, so a null byte is ruled out first and
        // comes out as "%00".
        if (isAlphaNumeric(c) || (c != '\0' && std::strchr(kept, c))) {
            out += c;
        } else if (blankAsPlus && c == ' ') {
            out += '+';
        } else {
            // char may be signed; without the cast a byte such as 0xC3 could give a negative index
            // into kHex. "é" becomes "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return QString::fromLatin1(out);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Works on the UTF-8 bytes so that escapes and literal text join into one byte sequence. A
// malformed escape ("%", "%4", "%zz") is kept as it stands: outside input never makes it fail.
QString percentDecode(const QString &text, bool plusAsBlank) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        // Both digits must lie within the bytes: for "%4" i + 2 equals the size, so the percent
        // sign is copied as text.
        if (c == '%' && i + 2 < bytes.size() && hexValue(bytes.at(i + 1)) >= 0 &&
            hexValue(bytes.at(i + 2)) >= 0) {
            out += static_cast<char>(hexValue(bytes.at(i + 1)) * 16 + hexValue(bytes.at(i + 2)));
            // Steps over the two digits. The decoded byte is not looked at again, so "%2B" stays
            // "+" even when a plus means a blank, and "%2541" gives "%41".
            i += 2;
        } else {
            out += plusAsBlank && c == '+' ? ' ' : c;
        }
    }
    return QString::fromUtf8(out);
}

// A null writes no "=", which keeps it apart from an empty text: "a" against "a=".
void appendPair(QStringList &pairs, const QString &key, const ZlvJson &value) {
    if (value.is_null())
        pairs.append(key);
    else
        pairs.append(key % u'=' % ZlvUrlEncoding::queryValue(value));
}
} // namespace

QString ZlvUrlEncoding::uriComponent(const QString &text) {
    return percentEncode(text, "-_.!~*'()", false);
}

QString ZlvUrlEncoding::decodeUriComponent(const QString &text) {
    return percentDecode(text, false);
}

QString ZlvUrlEncoding::queryComponent(const QString &text) {
    return percentEncode(text, "-_.~*", true);
}

QString ZlvUrlEncoding::decodeQueryComponent(const QString &text) {
    return percentDecode(text, true);
}

QString ZlvUrlEncoding::queryValue(const ZlvJson &value) {
    if (const std::optional<std::string> text = ZlvScalarText::of(value))
        return queryComponent(QString::fromStdString(*text));
    // A map (or a list inside a list) travels as its JSON text.
    return ZlvUrlEncoding::queryComponent(ZlvJsonText::compact(value));
}

QString ZlvUrlEncoding::queryString(const ZlvJson &params) {
    if (!params.is_object())
        return {};
    // The map {"a":[1,2],"b":null} gives "a=1&a=2&b".
    QStringList pairs;
    for (const auto &[rawKey, value] : params.items()) {
        const QString key = queryComponent(QString::fromStdString(rawKey));
        if (value.is_array()) {
            for (const auto &item : value)
                appendPair(pairs, key, item);
        } else {
            appendPair(pairs, key, value);
        }
    }
    return pairs.join(u'&');
}

QList<QPair<QString, QString>> ZlvUrlEncoding::parseQuery(const QString &query) {
    QList<QPair<QString, QString>> pairs;
    // Splitting comes before decoding, so an encoded "%26" or "%3D" inside a key or value is not
    // taken for a separator.
    for (const auto &part : query.split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" separates: "a=b=c" is the key "a" with the value "b=c".
        const auto equals = part.indexOf(u'=');
        if (equals < 0)
            pairs.append({decodeQueryComponent(part), QString()});
        else
            pairs.append(
                {decodeQueryComponent(part.left(equals)), decodeQueryComponent(part.mid(equals + 1))});
    }
    return pairs;
}

ZlvJson ZlvUrlEncoding::queryArguments(const QString &encodedQuery) {
    ZlvJson arguments = ZlvJson::object();
    // A key without "=" becomes an empty text here, so a null written by queryString does not come
    // back as null.
    for (const auto &[key, value] : parseQuery(encodedQuery))
        arguments[key.toStdString()] = value.toStdString();
    return arguments;
}
