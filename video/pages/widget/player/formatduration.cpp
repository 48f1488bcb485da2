/*
 * Cuts the duration to whole seconds and splits it into padded fields: 3725 seconds give
 * "01:02:05".
 */
#include "video/pages/widget/player/formatduration.h"

namespace {

QString twoDigits(qint64 value) {
    if (value >= 10)
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("00");
    return u'0' + QString::number(value);
}

} // namespace

QString formatDuration(std::chrono::microseconds duration) {
    const qint64 total = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    const qint64 hours = total / 3600;
    const qint64 rest = total % 3600;
    const QString hoursText = twoDigits(hours);
    const QString tail = twoDigits(rest / 60) + u':' + twoDigits(rest % 60);
    // The hour field is dropped when its text is "00", so 59 seconds give "00:59".
    return hoursText == QLatin1String("00") ? tail : hoursText + u':' + tail;
}
