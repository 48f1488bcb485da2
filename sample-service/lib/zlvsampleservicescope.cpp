/*
 * Starts a service on a free port and points the service bases at it until destruction, when the
 * destructor body restores the earlier origin before m_service itself is destroyed.
 */
#include "sample-service/lib/zlvsampleservicescope.h"

#include "platform/core/zlvservicehosts.h"

#include "zlvconfig.h"

ZlvSampleServiceScope::ZlvSampleServiceScope() {
    // Only an override makes the first base differ from its compiled-in host.
    const QString compiled = QStringLiteral("https://") + QString::fromUtf8(zlvconfig::kApiHost);
    if (ZlvServiceHosts::apiBase() != compiled)
        m_previousOrigin = ZlvServiceHosts::apiBase();
    // A failed start only warns and leaves the bases unchanged.
    if (m_service.listen(0))
        ZlvServiceHosts::setOriginOverrideForTesting(m_service.origin());
    else
        qWarning("sample service scope: the service did not start");
}

ZlvSampleServiceScope::~ZlvSampleServiceScope() {
    ZlvServiceHosts::setOriginOverrideForTesting(m_previousOrigin);
}
