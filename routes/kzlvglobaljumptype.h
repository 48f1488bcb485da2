#pragma once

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

// "kZLVGlobalJumpType." followed by the value's name.
[[nodiscard]] QString toString(kZLVGlobalJumpType type);
