#include "uikit/utils/hexcolor.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

HexColor::HexColor(const QString &hexColor)
    : QColor(QColor::fromRgba(getColorFromHex(hexColor).value_or(0))) {}

std::optional<quint32> HexColor::getColorFromHex(const QString &hexColor) {
    QString text = hexColor;
    text.remove(u'#');
    // Only ASCII hex digits count, checked before upper-casing: some letters upper-case to
    // several ("\uFB00" becomes "FF").
    const bool allHex = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
    if (text.size() == 6)
        text.prepend(u"FF"_s);
    bool ok = false;
    // More than eight digits overflow 32 bits; toUInt refuses them.
    const quint32 value = allHex ? text.toUInt(&ok, 16) : 0;
    if (!ok) {
        qWarning().noquote() << u"无法识别的颜色："_s + hexColor;
        return std::nullopt;
    }
    return value;
}
