/*
 * Keeps the application's version in one object made on first use: its constructor starts the
 * load, whose callback fills the optional that version() reads.
 */
#include "network/core/zlvpackageinfo.h"

#include "platform/services/zlvpackageversion.h"

using namespace Qt::StringLiterals;

namespace {
ZLVPackageInfo *g_packageInfo = nullptr;
} // namespace

ZLVPackageInfo &ZLVPackageInfo::instance() {
    if (!g_packageInfo)
        g_packageInfo = new ZLVPackageInfo();
    return *g_packageInfo;
}

void ZLVPackageInfo::resetForTesting() {
    // Deleting null does nothing, so this also works before the first instance(); references
    // obtained earlier dangle afterwards.
    delete g_packageInfo;
    g_packageInfo = nullptr;
}

ZLVPackageInfo::ZLVPackageInfo()
    : m_context(std::make_unique<QObject>()) {
    _initDatas();
}

ZLVPackageInfo::~ZLVPackageInfo() = default;

void ZLVPackageInfo::_initDatas() {
    // The callback writes through a bare `this`, so it must not run once the object is gone.
    ZlvPackageVersion::load(m_context.get(), [this](const QString &version) { m_version = version; });
}

QString ZLVPackageInfo::version() const {
    // Requests sent before the platform answered carry the fallback.
    return m_version.value_or(u"4.4.9"_s);
}
