/*
 * Masks secret values in text meant for the console. address() rewrites query pairs and calls
 * itself on values that decode to something else; arguments() walks a JSON value and passes its
 * strings through address(). Both use the same key list and marker, while location() simply cuts
 * the address down with QUrl.
 */
#include "platform/services/zlvconsoletext.h"

#include "platform/services/zlvurlencoding.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString kHidden = u"<hidden>"_s;

bool isSecretKey(const QString &key) {
    for (const auto &secret : {u"token"_s, u"password"_s, u"smsCode"_s}) {
        if (key.compare(secret, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// An address put back into a query value: encoded as it came, the hidden marker left readable.
QString encodedKeepingMarker(const QString &text) {
    // Splitting at the marker encodes only the text around it; encoding the whole would turn its
    // angle brackets into percent codes.
    QStringList pieces = text.split(kHidden);
    for (auto &piece : pieces)
        piece = ZlvUrlEncoding::uriComponent(piece);
    return pieces.join(kHidden);
}

} // namespace

QString ZlvConsoleText::address(const QString &text) {
    // Every key=value after a "?" or "&", also in a fragment ("#/page?token=...").
    static const QRegularExpression pair(u"([?&])([^=&#?]+)=([^&#]*)"_s);
    QString out;
    qsizetype from = 0;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies everything since the last value, including this key and its "=", so only the
        // value is replaced.
        out += QStringView(text).mid(from, match.capturedStart(3) - from);
        const QString value = match.captured(3);
        // The key is decoded first, so "%74oken" is recognised as "token".
        if (isSecretKey(ZlvUrlEncoding::decodeQueryComponent(match.captured(2)))) {
            out += kHidden;
        } else {
            const QString decoded = ZlvUrlEncoding::decodeUriComponent(value);
            const QString shown = decoded != value ? address(decoded) : decoded;
            // A value in which nothing was hidden keeps its original spelling.
            out += shown != decoded ? encodedKeepingMarker(shown) : value;
        }
        from = match.capturedEnd(3);
    }
    out += QStringView(text).mid(from);
    return out;
}

QString ZlvConsoleText::location(const QString &address) {
    return QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

ZlvJson ZlvConsoleText::arguments(const ZlvJson &value) {
    if (value.is_string())
        return address(QString::fromStdString(value.get<std::string>())).toStdString();
    if (value.is_array()) {
        ZlvJson shown = ZlvJson::array();
        for (const auto &item : value)
            shown.push_back(arguments(item));
        return shown;
    }
    // Numbers, booleans and null pass through as they are.
    if (!value.is_object())
        return value;
    // Under a secret key the whole item is replaced, even a list or an object.
    ZlvJson shown = ZlvJson::object();
    for (const auto &[key, item] : value.items())
        shown[key] =
            isSecretKey(QString::fromStdString(key)) ? ZlvJson(kHidden.toStdString()) : arguments(item);
    return shown;
}
