#pragma once

#include <QString>

#include <chrono>

// The player's clock text: "MM:SS", or "H…H:MM:SS" from one hour on; milliseconds are dropped
// and hours are not limited.
[[nodiscard]] QString formatDuration(std::chrono::microseconds duration);
