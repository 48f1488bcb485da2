#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

// One day of the sign-in week as the task centre shows it.
struct ZlvZelvoCoinsSigninItem {
    std::int64_t rewardCoinAmount = 0;
    QString weekday; // the Chinese day name, or the server text when it names no day
    bool isCompleted = false;
    bool isTomorrow = false;
    QString rewardText; // "未签" for a past day, "+<reward>" otherwise
    QColor rewardColor;
    double rewardFontSize = 11;
    QString date; // "yyyy-MM-dd", as received; posted when signing in
};
