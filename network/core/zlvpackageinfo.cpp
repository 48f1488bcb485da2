#include "network/core/zlvpackageinfo.h"

#include "platform/services/zlvpackageversion.h"

using namespace Qt::StringLiterals;

namespace {
ZLVPackageInfo *g_instance = nullptr;
} // namespace

ZLVPackageInfo &ZLVPackageInfo::instance() {
    if (!g_instance)
        g_instance = new ZLVPackageInfo();
    return *g_instance;
}

void ZLVPackageInfo::resetForTesting() {
    delete g_instance;
    g_instance = nullptr;
}

ZLVPackageInfo::ZLVPackageInfo()
    : m_context(std::make_unique<QObject>()) {
    _initDatas();
}

ZLVPackageInfo::~ZLVPackageInfo() = default;

void ZLVPackageInfo::_initDatas() {
    ZlvPackageVersion::load(m_context.get(), [this](const QString &version) { m_version = version; });
}

QString ZLVPackageInfo::version() const {
    // Requests sent before the platform answered carry the fallback.
    return m_version.value_or(u"4.4.9"_s);
}
