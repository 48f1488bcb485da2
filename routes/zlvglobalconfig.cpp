/*
 * Finds a card's jump type by comparing its skip type with the known codes in turn, and falls back
 * to kOther when none matches.
 */
#include "routes/zlvglobalconfig.h"

namespace zlvroutes {

// Created at first use and never deleted, so the reference stays valid even while static objects
// are destroyed at exit.
ZLVGlobalConfig &ZLVGlobalConfig::sharedInstance() {
    static ZLVGlobalConfig *instance = new ZLVGlobalConfig();
    return *instance;
}

kZLVGlobalJumpType ZLVGlobalConfig::videoPlayType(const std::optional<QString> &skipType) const {
    if (!skipType)
        return kZLVGlobalJumpType::kOther;
    const QString &type = *skipType;
    if (type == kKnowledgeSkipType)
        return kZLVGlobalJumpType::kKnowledge;
    if (type == kH5SkipType)
        return kZLVGlobalJumpType::kH5;
    if (type == kProgramSkipType)
        return kZLVGlobalJumpType::kProgram;
    if (type == kNewBabyShowSkipType)
        return kZLVGlobalJumpType::kNewBabyShow;
    if (type == kOrvexSkipType)
        return kZLVGlobalJumpType::kOrvexJump;
    return kZLVGlobalJumpType::kOther;
}

} // namespace zlvroutes
