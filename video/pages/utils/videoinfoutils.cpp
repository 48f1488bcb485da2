/*
 * Maps a video's type code to its chip text and colours, turns durations into clock text and opens
 * the coin purchase dialog. Text and colours come from the same table row, so a chip's two halves
 * match. Both clock functions check their range before casting to an integer, then pad through the
 * same helper; unusable input gives an empty text in one and the start of the clock in the other.
 */
#include "video/pages/utils/videoinfoutils.h"

#include "platform/ui/zlvnavigator.h"
#include "video/pages/model/paidvideopaymentinfo.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/utils/buyvideodialog.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
struct Label {
    const char *type;
    const char *text;
    QRgb left;
    QRgb right;
};

// Type code, label and chip colours; the last row is every other type.
const std::array<Label, 8> kLabels{{
    {"VIPVIDEO", "VIP", 0xFFFFC946, 0xFFFFC946},
    {"TICKETVIDEO", "用券", 0xFFFF7D46, 0xFFFF7D46},
    {"FIRSTVIDEO", "VIP抢先看", 0xFF2DC1F4, 0xFF2DC1F4},
    {"PAYVIDEO", "付费", 0xFFFF7D46, 0xFFFF7D46},
    {"EXCVIDEO", "独播", 0xFF0196FB, 0xFF0095FC},
    {"SELFVIDEO", "自制", 0xFFFF920F, 0xFFFE4D2D},
    {"PREMIEREVIDEO", "首播", 0xFF2DC1F4, 0xFF2DC1F4},
    {nullptr, "", 0xFFE4B659, 0xFFE4B659},
}};

// The last row has a null type, so the loop passes over it; absent and unknown types both reach it
// through back().
const Label &labelOf(const std::optional<QString> &videoType) {
    if (videoType) {
        for (const Label &label : kLabels) {
            if (label.type && *videoType == QLatin1StringView(label.type))
                return label;
        }
    }
    return kLabels.back();
}
} // namespace

QString VideoInfoUtils::getLabel(const std::optional<QString> &videoType) {
    return QString::fromUtf8(labelOf(videoType).text);
}

VideoInfoUtils::Gradient VideoInfoUtils::getLabelBgColor(const std::optional<QString> &videoType) {
    const Label &label = labelOf(videoType);
    return {QColor::fromRgba(label.left), QColor::fromRgba(label.right)};
}

QString VideoInfoUtils::secondsToFormat(const std::optional<QString> &seconds) {
    if (!seconds)
        return QString();
    bool ok = false;
    const double value = seconds->trimmed().toDouble(&ok);
    // Hours beyond this would not fit the clock text's integer; such a length is no real one.
    constexpr double kLongest = 1e15;
    // Has to come before the cast below, since converting a double that the integer type cannot
    // hold is undefined behaviour.
    if (!ok || !std::isfinite(value) || value < 0 || value >= kLongest)
        return QString();
    // "3725.9" becomes 3725: 1 hour, then a rest of 125 seconds, which is 2 minutes and 5 seconds,
    // so "01:02:05".
    const auto whole = static_cast<long long>(std::trunc(value));
    const long long hours = whole / 3600;
    const long long rest = whole - hours * 3600;
    return _timeSupplement(hours) + u':' + _timeSupplement(rest / 60) + u':' + _timeSupplement(rest % 60);
}

QString VideoInfoUtils::getFormatTime(double milliseconds) {
    // A player reports no negative or endless time; such a value shows as the start.
    constexpr double kLongestMs = 1e15;
    if (!std::isfinite(milliseconds) || milliseconds < 0 || milliseconds >= kLongestMs)
        milliseconds = 0;
    const double seconds = milliseconds / 1000.0;
    const auto hours = static_cast<long long>(std::trunc(seconds / 3600.0));
    // For 3725900 ms, 62 whole minutes leave 2 after the hour is taken out, and 3725 seconds leave
    // 5: "01:02:05".
    const auto minutes = static_cast<long long>(std::trunc(seconds / 60.0)) % 60;
    const auto rest = static_cast<long long>(std::trunc(seconds)) % 60;
    return _timeSupplement(hours) + u':' + _timeSupplement(minutes) + u':' + _timeSupplement(rest);
}

QString VideoInfoUtils::_timeSupplement(long long value) {
    return value >= 10 ? QString::number(value) : u"0"_s + QString::number(value);
}

bool VideoInfoUtils::isPayVideo(const std::optional<QString> &videoType) {
    return videoType == u"PAYVIDEO"_s;
}

bool VideoInfoUtils::isVipVideo(const std::optional<QString> &videoType) {
    return videoType == u"VIPVIDEO"_s;
}

void VideoInfoUtils::showBuyVideoDialog(QWidget *context, const PaidVideoPaymentInfo &paymentInfo,
                                        const ZelvoBi &zelvoBi, VideoDetailVM &viewModel,
                                        std::function<void(std::optional<bool>)> closed) {
    ZlvDialogOptions options;
    options.barrierDismissible = true;
    options.name = u"buyVideoDialog"_s;
    // The payment info and the coins are copied into the builder, but the view model is held by
    // reference and must outlive the dialog.
    ZlvNavigator::showDialog(
        context,
        [paymentInfo, zelvoBi, &viewModel](QWidget *route) {
            return new BuyVideoDialog(paymentInfo, zelvoBi, viewModel, route);
        },
        options,
        [closed = std::move(closed)](const ZlvRouteArguments &result) {
            if (!closed)
                return;
            // A result that is not a JSON bool is passed on as no answer, which keeps a dismissal
            // apart from a refused order.
            closed(result.json.is_boolean() ? std::optional(result.json.get<bool>()) : std::nullopt);
        });
}
