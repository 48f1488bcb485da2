#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Local time in the given zone (a TZ name) while the scope lives; the previous TZ afterwards.
class ZlvTimeZoneScope final {
public:
    explicit ZlvTimeZoneScope(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZlvTimeZoneScope() {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZlvTimeZoneScope(const ZlvTimeZoneScope &) = delete;
    ZlvTimeZoneScope &operator=(const ZlvTimeZoneScope &) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};
