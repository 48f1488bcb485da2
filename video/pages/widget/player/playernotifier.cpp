/*
 * Stores one flag and tells the listeners after each set; init() returns a new notifier with the
 * flag on.
 */
#include "video/pages/widget/player/playernotifier.h"

PlayerNotifier::PlayerNotifier(bool hideStuff, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_hideStuff(hideStuff) {}

PlayerNotifier *PlayerNotifier::init(QObject *parent) {
    return new PlayerNotifier(true, parent);
}

void PlayerNotifier::setHideStuff(bool hideStuff) {
    m_hideStuff = hideStuff;
    notifyListeners();
}
