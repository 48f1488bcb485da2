/*
 * Carries change notices on one Qt signal; each listener runs in the thread of its context, and
 * disconnecting the returned connection ends it sooner.
 */
#include "platform/core/zlvchangenotifier.h"

ZlvChangeNotifier::ZlvChangeNotifier(QObject *parent)
    : QObject(parent) {}

ZlvChangeNotifier::~ZlvChangeNotifier() = default;

void ZlvChangeNotifier::notifyListeners() {
    Q_EMIT changed();
}

QMetaObject::Connection ZlvChangeNotifier::addListener(const QObject *context,
                                                       std::function<void()> listener) {
    return connect(this, &ZlvChangeNotifier::changed, context, std::move(listener));
}
