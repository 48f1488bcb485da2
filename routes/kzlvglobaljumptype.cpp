/*
 * Gives a jump type its qualified text, so kH5 becomes "kZLVGlobalJumpType.kH5".
 */
#include "routes/kzlvglobaljumptype.h"

using namespace Qt::StringLiterals;

QString toString(kZLVGlobalJumpType type) {
    switch (type) {
    case kZLVGlobalJumpType::kKnowledge:
        return u"kZLVGlobalJumpType.kKnowledge"_s;
    case kZLVGlobalJumpType::kH5:
        return u"kZLVGlobalJumpType.kH5"_s;
    case kZLVGlobalJumpType::kProgram:
        return u"kZLVGlobalJumpType.kProgram"_s;
    case kZLVGlobalJumpType::kNewBabyShow:
        return u"kZLVGlobalJumpType.kNewBabyShow"_s;
    case kZLVGlobalJumpType::kOrvexJump:
        return u"kZLVGlobalJumpType.kOrvexJump"_s;
    // Shares the last return with values outside the enumerators. Without a default label,
    // compilers can warn when a new enumerator has no case.
    case kZLVGlobalJumpType::kOther:
        break;
    }
    return u"kZLVGlobalJumpType.kOther"_s;
}
