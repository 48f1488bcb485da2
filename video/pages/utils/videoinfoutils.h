#pragma once

#include <QColor>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QWidget;
class VideoDetailVM;
struct PaidVideoPaymentInfo;
struct ZelvoBi;

// The short texts the detail page shows about a video: the label of a video type with its chip
// background, and the clock text of a duration in seconds.
class VideoInfoUtils final {
public:
    // Left and right colour of a chip's horizontal gradient (equal colours: a flat fill).
    using Gradient = std::pair<QColor, QColor>;

    VideoInfoUtils() = delete;

    // "VIP", "用券", ... for the known type codes (compared exactly); "" (no chip) otherwise.
    [[nodiscard]] static QString getLabel(const std::optional<QString> &videoType);
    // Never empty: types without a label get the default chip colour.
    [[nodiscard]] static Gradient getLabelBgColor(const std::optional<QString> &videoType);
    // "HH:MM:SS" of whole seconds (the fraction dropped; hours not limited to a day); "" when the
    // duration is absent, not a finite decimal number, or negative.
    [[nodiscard]] static QString secondsToFormat(const std::optional<QString> &seconds);

    // The type codes of a video that must be bought and of a members' video.
    [[nodiscard]] static bool isPayVideo(const std::optional<QString> &videoType);
    [[nodiscard]] static bool isVipVideo(const std::optional<QString> &videoType);

    // The coin purchase dialog over the window of `context`; `closed` hears true (bought), false
    // (the order was refused) or none (dismissed, or left for the wallet).
    static void showBuyVideoDialog(QWidget *context, const PaidVideoPaymentInfo &paymentInfo,
                                   const ZelvoBi &zelvoBi, VideoDetailVM &viewModel,
                                   std::function<void(std::optional<bool>)> closed);

    // "HH:MM:SS" of a player time in milliseconds (hours always written, not limited to two
    // digits); a negative or non-finite time reads as 0.
    [[nodiscard]] static QString getFormatTime(double milliseconds);

    // A free-preview length in a player's finer unit. A server's length too long for that unit
    // to count becomes its longest, so that it still limits (a bare conversion would overflow).
    template <class To> [[nodiscard]] static To freeTimeIn(std::chrono::seconds free) {
        constexpr auto longest = std::chrono::duration_cast<std::chrono::seconds>(To::max());
        return free >= longest ? To::max() : std::chrono::duration_cast<To>(free);
    }

private:
    [[nodiscard]] static QString _timeSupplement(long long value);
};
