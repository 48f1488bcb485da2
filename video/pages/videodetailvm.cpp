/*
 * Keeps one view proxy for the current kind of video and hands the calls it receives on to it. The
 * constructor builds the normal kind; updateRepository swaps in a fresh proxy with a repository of
 * its own, while m_notifier stays the same object across the swap. Three things are settled here
 * rather than by plain forwarding: progress is recorded only with a sign-in token, a purchase goes
 * through the education proxy, and the episode summary is counted from the notifier.
 */
#include "video/pages/videodetailvm.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "video/pages/model/educationrepository.h"
#include "video/pages/model/educationviewproxy.h"
#include "video/pages/model/normalrepository.h"
#include "video/pages/model/normalviewproxy.h"

#include <QTimer>

using namespace Qt::StringLiterals;

VideoDetailVM::VideoDetailVM()
    : m_desktopInfo(std::make_shared<ZelvoVideoDesktopInfo>()) {
    // Builds the first proxy at once, because the forwarding methods use m_viewProxy without a
    // null check.
    updateRepository(false);
}

// Defaulted here and not in the header, where VideoViewProxy is only declared: unique_ptr needs
// the complete type to delete it.
VideoDetailVM::~VideoDetailVM() = default;

void VideoDetailVM::updateRepository(bool isEducation) {
    m_isEducation = isEducation;
    _instantiationRepository();
}

void VideoDetailVM::_instantiationRepository() {
    if (m_isEducation) {
        // The raw pointer is taken before the move leaves proxy empty. It keeps the education
        // type, which m_viewProxy loses, and owns nothing.
        auto proxy =
            std::make_unique<EducationViewProxy>(std::make_unique<EducationRepository>(), m_notifier);
        m_educationProxy = proxy.get();
        m_viewProxy = std::move(proxy);
    } else {
        // Cleared before the assignment below destroys the old proxy, so it never points at a
        // deleted object.
        m_educationProxy = nullptr;
        m_viewProxy = std::make_unique<NormalViewProxy>(std::make_unique<NormalRepository>(), m_notifier);
    }
}

void VideoDetailVM::loadVideoInfo(const QString &id) {
    m_viewProxy->loadVideoInfo(id);
}

void VideoDetailVM::toggleCollection() {
    m_viewProxy->toggleCollection();
}

void VideoDetailVM::addVideoProgressRecord(const std::optional<ZlvPhoneVideoValue> &value,
                                           const std::optional<QString> &alyId) {
    if (ZLVUserInfoViewModel::shareInstance().token().isEmpty())
        return;
    m_viewProxy->addVideoProgressRecord(value, alyId);
}

void VideoDetailVM::loadZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done) {
    m_viewProxy->loadZelvoBi(context, std::move(done));
}

void VideoDetailVM::byEducationVideo(ZlvPlatformKind platform, const QObject *context,
                                     VideoCallback<bool> done) {
    if (!m_educationProxy) {
        auto no = [done = std::move(done)] { done(false); };
        // With a context, the answer is dropped if that object is destroyed before the timer
        // fires; without one, nothing ties the call to an object's life.
        if (context)
            QTimer::singleShot(0, context, std::move(no));
        else
            QTimer::singleShot(0, std::move(no));
        return;
    }
    const auto &record = m_educationProxy->eduVideoInfo();
    // A missing record and a record without a knowledgeId both give an empty id, and the purchase
    // call is still made with it.
    const QString knowledgeId = record ? record->knowledgeId.value_or(QString()) : QString();
    m_educationProxy->buyEducationVideo(knowledgeId, platform, context, std::move(done));
}

void VideoDetailVM::onVideoPlayComplete(const std::optional<QString> &alyId) {
    m_viewProxy->onVideoPlayComplete(alyId);
}

int VideoDetailVM::getPlayVideoIndex(const std::optional<QString> &alyId) const {
    return m_viewProxy->getPlayVideoIndex(alyId);
}

void VideoDetailVM::userStateChange(const ZLVUserInfoViewModel &session) {
    m_viewProxy->userStateChange(session);
}

QString VideoDetailVM::title() const {
    return m_viewProxy->title();
}

QString VideoDetailVM::introduction() const {
    return m_viewProxy->introduction();
}

bool VideoDetailVM::isCollection() const {
    return m_viewProxy->isCollection();
}

QString VideoDetailVM::videoHeat() const {
    return m_viewProxy->videoHeat();
}

QString VideoDetailVM::getPlayingSummary() {
    const std::size_t count = m_notifier.selectedWorks().value()->size();
    if (count == 0)
        return QString();
    return u"更新到第"_s + QString::number(count) + u"集"_s;
}

bool VideoDetailVM::isPlaying(const std::optional<QString> &alyId) const {
    return m_viewProxy->isPlaying(alyId);
}

std::optional<QString> VideoDetailVM::alyId() const {
    return m_viewProxy->alyId();
}

std::optional<QString> VideoDetailVM::videoType() const {
    return m_viewProxy->videoType();
}

std::optional<std::chrono::seconds> VideoDetailVM::vipVideoFreeTime() const {
    return m_viewProxy->vipVideoFreeTime();
}

bool VideoDetailVM::needToPay() const {
    return m_viewProxy->needToPay();
}

std::optional<PaidVideoPaymentInfo> VideoDetailVM::paymentInfo() const {
    return m_viewProxy->paymentInfo();
}

std::optional<QString> VideoDetailVM::getAudioCover() const {
    return m_viewProxy->getAudioCover();
}
