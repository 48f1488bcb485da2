#pragma once

#include "video/pages/model/httpresult.h"
#include "video/pages/model/videoresult.h"

#include <QString>
#include <cstdint>
#include <optional>

class QObject;

// The copyright check that runs before every play address: the user's region (asked once per
// process while none is known), then whether the video may play there. Only the answer
// "VALID00011" refuses; every other answer, a failure code included, lets the video play (the
// play address request is where the service enforces access).
class CopyrightConfigAPI final {
public:
    static constexpr const char *kLocationPath = "/common/copyright/location";
    static constexpr const char *kVideoPath = "/common/copyright/video";

    // The known region id, or a lookup whose result (-1 when it carries none) is kept for the process.
    static void getRegionInfo(const QObject *context, VideoCallback<std::int64_t> done);
    // The whole envelope of the check, whatever its code.
    static void getCopyrightInfo(const std::optional<QString> &videoId, std::int64_t regionId,
                                 const QObject *context, VideoCallback<HttpResult> done);
    // true, or a copyright failure for a refusal, or the failure of a lookup or check without answer.
    static void getCopyright(const std::optional<QString> &videoId, const QObject *context,
                             VideoCallback<bool> done);
};
