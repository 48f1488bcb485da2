#pragma once

#include "platform/core/zlvplatform.h"
#include "platform/core/zlvvaluenotifier.h"
#include "platform/media/zlvphonevideovalue.h"
#include "video/pages/model/paidvideopaymentinfo.h"
#include "video/pages/model/videoresult.h"
#include "video/pages/model/viewelement.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/videodetailnotifier.h"
#include "video/pages/zelvovideodesktopinfo.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class EducationViewProxy;
class QObject;
class VideoViewProxy;
class ZLVUserInfoViewModel;

// The one object through which the detail page and the players reach the video on show: a
// programme (the normal kind) or a knowledge video (the education kind). It holds the view proxy
// of that kind and the page's notifier; every operation forwards to the proxy and every getter
// reads the proxy's records, so callers see the same getters whatever the kind.
class VideoDetailVM final : public ViewElement {
public:
    // Starts in the normal kind.
    VideoDetailVM();
    ~VideoDetailVM() override;
    VideoDetailVM(const VideoDetailVM &) = delete;
    VideoDetailVM &operator=(const VideoDetailVM &) = delete;

    [[nodiscard]] bool isEducation() const { return m_isEducation; }
    [[nodiscard]] VideoViewProxy &viewProxy() const { return *m_viewProxy; }
    [[nodiscard]] VideoDetailNotifier &notifier() { return m_notifier; }
    // Never null; the desktop controller changes the held record in place.
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<ZelvoVideoDesktopInfo>> &desktopInfo() {
        return m_desktopInfo;
    }

    // A new repository and view proxy of that kind (true: education); the previous proxy and its
    // pending answers are dropped, the notifier keeps its values until a load replaces them.
    void updateRepository(bool isEducation);

    void loadVideoInfo(const QString &id);
    void toggleCollection();
    // Only while someone is signed in.
    void addVideoProgressRecord(const std::optional<ZlvPhoneVideoValue> &value,
                                const std::optional<QString> &alyId);
    void loadZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done);
    // Buys the knowledge video on show with coins; in the normal kind yields false on a later turn
    // of the event loop without a request.
    void byEducationVideo(ZlvPlatformKind platform, const QObject *context, VideoCallback<bool> done);
    void onVideoPlayComplete(const std::optional<QString> &alyId);
    [[nodiscard]] int getPlayVideoIndex(const std::optional<QString> &alyId) const;
    void userStateChange(const ZLVUserInfoViewModel &session);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString introduction() const;
    [[nodiscard]] bool isCollection() const;
    [[nodiscard]] QString videoHeat() const;
    // "更新到第12集" for twelve episodes; "" without any.
    [[nodiscard]] QString getPlayingSummary();
    [[nodiscard]] bool isPlaying(const std::optional<QString> &alyId) const;
    [[nodiscard]] std::optional<QString> alyId() const;
    [[nodiscard]] std::optional<QString> videoType() const;
    // The free preview of a programme for non-VIP users; none for knowledge videos.
    [[nodiscard]] std::optional<std::chrono::seconds> vipVideoFreeTime() const;
    [[nodiscard]] bool needToPay() const;
    [[nodiscard]] std::optional<PaidVideoPaymentInfo> paymentInfo() const;
    [[nodiscard]] std::optional<QString> getAudioCover() const;

private:
    void _instantiationRepository();

    bool m_isEducation = false;
    VideoDetailNotifier m_notifier;
    ZlvValueNotifier<std::shared_ptr<ZelvoVideoDesktopInfo>> m_desktopInfo;
    std::unique_ptr<VideoViewProxy> m_viewProxy;
    EducationViewProxy *m_educationProxy = nullptr; // the proxy in the education kind
};
