#include "routes/zlvglobalconfig.h"

using namespace Qt::StringLiterals;

namespace zlvroutes {

ZLVGlobalConfig &ZLVGlobalConfig::sharedInstance() {
    static ZLVGlobalConfig *instance = new ZLVGlobalConfig();
    return *instance;
}

kZLVGlobalJumpType ZLVGlobalConfig::videoPlayType(const std::optional<QString> &skipType) const {
    if (!skipType)
        return kZLVGlobalJumpType::kOther;
    const QString &type = *skipType;
    if (type == u"39a6af18b90352b50f0a5a1a46f41820"_s)
        return kZLVGlobalJumpType::kKnowledge;
    if (type == u"35eb8339f34b4531b7238a23b55f0418"_s)
        return kZLVGlobalJumpType::kH5;
    if (type == u"4f235f1c60249c3aeee54f35191be858"_s)
        return kZLVGlobalJumpType::kProgram;
    if (type == u"5a278eda9b1d4dfbbbcda00b81f0492d"_s)
        return kZLVGlobalJumpType::kNewBabyShow;
    if (type == u"orvex"_s)
        return kZLVGlobalJumpType::kOrvexJump;
    return kZLVGlobalJumpType::kOther;
}

} // namespace zlvroutes
