#pragma once

#include <QLatin1String>
#include <QString>

// What a card's skip type opens.
enum class kZLVGlobalJumpType {
    kKnowledge,   // a knowledge video, opened by "itemId"
    kH5,          // a web page; the card's id is its address
    kProgram,     // a programme, opened by "videoId"
    kNewBabyShow, // handled like kH5
    kOrvexJump,   // a named route of the registry, opened by the icon sections themselves
    kOther,
};

// The skip-type codes of the jump types (kOther has none); ZLVGlobalConfig::videoPlayType reads them.
namespace zlvroutes {
inline constexpr QLatin1String kKnowledgeSkipType{"39a6af18b90352b50f0a5a1a46f41820"};
inline constexpr QLatin1String kH5SkipType{"35eb8339f34b4531b7238a23b55f0418"};
inline constexpr QLatin1String kProgramSkipType{"4f235f1c60249c3aeee54f35191be858"};
inline constexpr QLatin1String kNewBabyShowSkipType{"5a278eda9b1d4dfbbbcda00b81f0492d"};
inline constexpr QLatin1String kOrvexSkipType{"orvex"};
} // namespace zlvroutes

// "kZLVGlobalJumpType." followed by the value's name.
[[nodiscard]] QString toString(kZLVGlobalJumpType type);
