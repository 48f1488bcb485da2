/*
 * Gives an option entry its printable text and its hash, both using the callback's address rather
 * than what the callback does.
 */
#include "video/pages/widget/player/optionitem.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString OptionItem::toString() const {
    const QString callbackText =
        onTap ? u"Closure@0x"_s + QString::number(quintptr(onTap.get()), 16) : u"null"_s;
    return u"OptionItem(onTap: "_s + callbackText + u", iconData: "_s + pavrikIconName(iconData) +
           u", title: "_s + title + u", subtitle: "_s + subtitle.value_or(u"null"_s) + u")"_s;
}

size_t qHash(const OptionItem &item, size_t seed) {
    // A missing subtitle adds 0; equal items still hash alike.
    const size_t subtitleHash = item.subtitle ? qHash(*item.subtitle, seed) : 0;
    return qHash(quintptr(item.onTap.get()), seed) ^ qHash(int(item.iconData), seed) ^
           qHash(item.title, seed) ^ subtitleHash;
}
