#include "platform/services/zlvdeviceid.h"

namespace {
// The desktop has no device identifier; only tests put one here.
QString g_id;
} // namespace

QString ZlvDeviceId::current() {
    return g_id;
}

void ZlvDeviceId::setForTesting(const QString &id) {
    g_id = id;
}
