#pragma once

#include "video/pages/model/educationrepository.h"
#include "video/pages/model/videoviewproxy.h"

#include <memory>

// The view proxy of a knowledge video: the knowledge record, its programme record and play
// address, then its episodes, clarities and recommendations. It also answers whether the video
// must be bought and buys it with coins.
class EducationViewProxy final : public VideoViewProxy {
public:
    EducationViewProxy(std::unique_ptr<EducationRepository> repository, VideoDetailNotifier &notifier);
    ~EducationViewProxy() override;

    void loadVideoInfo(const QString &id) override;
    void toggleCollection() override;
    // Orders the course with coins; on success the current record of that knowledge id counts as
    // bought. The result reaches `done` whatever became of this proxy (guarded by `context` alone).
    void buyEducationVideo(const QString &knowledgeId, ZlvPlatformKind platform, const QObject *context,
                           VideoCallback<bool> done);

    [[nodiscard]] const std::shared_ptr<EduVideoInfo> &eduVideoInfo() const { return m_eduVideoInfo; }
    [[nodiscard]] const std::shared_ptr<VideoInfo> &resItem() const { return m_resItem; }

    [[nodiscard]] QString title() const override;
    [[nodiscard]] QString introduction() const override;
    [[nodiscard]] bool isCollection() const override;
    [[nodiscard]] QString videoHeat() const override;
    [[nodiscard]] std::optional<QString> alyId() const override;
    [[nodiscard]] std::optional<QString> videoType() const override;
    // A paid video that is neither free nor bought yet.
    [[nodiscard]] bool needToPay() const override;
    // Always a value; the price is 0.0 (and not known) without a goods record or its price.
    [[nodiscard]] std::optional<PaidVideoPaymentInfo> paymentInfo() const override;
    [[nodiscard]] std::optional<QString> getAudioCover() const override;

private:
    void _loadOtherInfo(Generation generation);

    const EducationRepository &m_education;
    std::shared_ptr<EduVideoInfo> m_eduVideoInfo;
    std::shared_ptr<VideoInfo> m_resItem;
};
