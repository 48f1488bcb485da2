#pragma once

#include "video/pages/model/normalrepository.h"
#include "video/pages/model/videoviewproxy.h"

#include <memory>

// The view proxy of a programme: the programme record, its play address, then its episodes,
// extras, clarities and the right-hand list (watch-every-day, then former seasons).
class NormalViewProxy final : public VideoViewProxy {
public:
    NormalViewProxy(std::unique_ptr<NormalRepository> repository, VideoDetailNotifier &notifier);
    ~NormalViewProxy() override;

    void loadVideoInfo(const QString &id) override;
    void toggleCollection() override;

    // The current programme record; none until the first one arrived.
    [[nodiscard]] const std::shared_ptr<VideoInfo> &videoInfo() const { return m_videoInfo; }

    [[nodiscard]] QString title() const override;
    [[nodiscard]] QString introduction() const override;
    [[nodiscard]] bool isCollection() const override;
    [[nodiscard]] QString videoHeat() const override;
    [[nodiscard]] std::optional<QString> alyId() const override;
    [[nodiscard]] std::optional<QString> videoType() const override;
    [[nodiscard]] std::optional<std::chrono::seconds> vipVideoFreeTime() const override;

private:
    void _loadOtherInfo(Generation generation);
    void _loadRecommendData(const std::shared_ptr<VideoInfo> &record, Generation generation);

    const NormalRepository &m_normal;
    std::shared_ptr<VideoInfo> m_videoInfo;
};
