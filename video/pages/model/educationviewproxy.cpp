/*
 * Loads a knowledge video in steps and answers the page's questions from the two records it ends
 * up with. loadVideoInfo fetches the knowledge record, then the programme record named by its
 * itemId, stores both together and starts the play address; _loadOtherInfo then fills the lists.
 * Callbacks of a load carry its generation and drop their answer once a newer load has begun. The
 * getters can be called at any time and fall back to empty or default values while no record is
 * held.
 */
#include "video/pages/model/educationviewproxy.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// The base class takes ownership of the repository before m_education is initialised, so the
// reference points into an object that lives as long as the base. The downcast holds because this
// constructor accepts nothing but an EducationRepository.
EducationViewProxy::EducationViewProxy(std::unique_ptr<EducationRepository> repository,
                                       VideoDetailNotifier &notifier)
    : VideoViewProxy(std::move(repository), notifier)
    , m_education(static_cast<const EducationRepository &>(VideoViewProxy::repository())) {}

EducationViewProxy::~EducationViewProxy() = default;

void EducationViewProxy::loadVideoInfo(const QString &id) {
    const Generation generation = beginLoad();
    m_education.loadVideoInfo(
        id, this, [this, generation](VideoResult<std::shared_ptr<EduVideoInfo>> record) {
            if (!isCurrent(generation))
                return;
            // The stored records are untouched at this point, so the lists are requested for the
            // record of an earlier load, or not at all when there is none.
            if (!record.ok())
                return _loadOtherInfo(generation);
            // Kept aside until its programme record is here: the page reads the title, the price
            // and the alyId from the knowledge record and the address from the programme record,
            // and both must be of one video.
            std::shared_ptr<EduVideoInfo> knowledge = record.value();
            // The id is copied out first because the call below moves knowledge into its callback,
            // and C++ does not fix whether that happens before the other arguments are evaluated.
            const std::optional<QString> itemId = knowledge->itemId;
            m_education.queryVideoDetail(
                itemId, this,
                [this, generation,
                 knowledge = std::move(knowledge)](VideoResult<std::shared_ptr<VideoInfo>> programme) {
                    if (!isCurrent(generation))
                        return;
                    if (programme.ok()) {
                        // Both members are replaced before the notifier values are set, so code
                        // that reads the getters from then on finds a matching pair.
                        m_eduVideoInfo = knowledge;
                        m_resItem = programme.value();
                        notifier().videoInfo().setValue(m_resItem);
                        // A missing status compares unequal to true and counts as not collected.
                        notifier().collected().setValue(m_eduVideoInfo->knowledgeCollectStatus == true);
                        startPlayAddress(*m_resItem, generation);
                    }
                    _loadOtherInfo(generation);
                });
        });
}

void EducationViewProxy::_loadOtherInfo(Generation generation) {
    // Without a bundleId the clarities and recommendations are skipped too, not just the episodes.
    if (!m_eduVideoInfo || !m_eduVideoInfo->bundleId)
        return;
    m_education.loadSelectedWorks(m_eduVideoInfo->bundleId, this,
                                  feeding(notifier().selectedWorks(), generation));
    // The clarities are looked up by the programme record's alyId, whereas alyId() returns the one
    // from the knowledge record.
    if (m_resItem && m_resItem->alyId)
        fetchVideoPlayClarity(m_resItem->alyId, generation);
    m_education.loadRecommend(this, [this, generation](VideoResult<ItemRecommendList> recommended) {
        // A failed or outdated answer leaves the right-hand list as it was; a good one replaces it
        // with a newly built list.
        if (!isCurrent(generation) || !recommended.ok())
            return;
        auto list = newRightList();
        appendPart(*list, _mayLike(), recommended.value());
        notifier().rightList().setValue(std::move(list));
    });
}

void EducationViewProxy::toggleCollection() {
    if (!m_eduVideoInfo)
        return;
    // No generation is checked here. The record held when the answer arrives may differ from the
    // one that was sent, so applyToggle receives both it and the answer.
    m_education.toggleCollection(
        m_eduVideoInfo, this, [this](VideoResult<std::shared_ptr<EduVideoInfo>> toggled) {
            applyToggle(m_eduVideoInfo, toggled, &EduVideoInfo::knowledgeCollectStatus);
        });
}

void EducationViewProxy::buyEducationVideo(const QString &knowledgeId, ZlvPlatformKind platform,
                                           const QObject *context, VideoCallback<bool> done) {
    m_education.createOrderWithCoin(knowledgeId, platform, context,
                                    [self = QPointer<EducationViewProxy>(this), knowledgeId,
                                     done = std::move(done)](VideoResult<bool> bought) {
                                        // The ids are compared because another video may have been
                                        // loaded while the order was running: an order for "kn1"
                                        // must not mark "kn2" as bought. self is null once the
                                        // proxy is gone, and done is called in either case.
                                        if (self && bought.ok() && bought.value() && self->m_eduVideoInfo &&
                                            self->m_eduVideoInfo->knowledgeId == knowledgeId)
                                            self->m_eduVideoInfo->alreadyBuy = true;
                                        done(std::move(bought));
                                    });
}

QString EducationViewProxy::title() const {
    return m_eduVideoInfo ? m_eduVideoInfo->knowledgeName.value_or(QString()) : QString();
}

QString EducationViewProxy::introduction() const {
    return m_eduVideoInfo ? m_eduVideoInfo->knowledgeDetail.value_or(QString()) : QString();
}

bool EducationViewProxy::isCollection() const {
    return m_eduVideoInfo && m_eduVideoInfo->knowledgeCollectStatus == true;
}

QString EducationViewProxy::videoHeat() const {
    // A missing count is shown as a formatted zero rather than as empty text.
    if (!m_eduVideoInfo || !m_eduVideoInfo->playNum)
        return formatPlayNum(ZlvNumber::integer(0));
    return formatPlayNum(*m_eduVideoInfo->playNum);
}

std::optional<QString> EducationViewProxy::alyId() const {
    return m_eduVideoInfo ? m_eduVideoInfo->alyId : std::nullopt;
}

std::optional<QString> EducationViewProxy::videoType() const {
    return m_resItem ? m_resItem->videoType : std::nullopt;
}

bool EducationViewProxy::needToPay() const {
    // The conditions are tested in order: needPay must be 1, then a free scope cancels the charge,
    // then a purchase does. With needPay 1 and freeScope "FREE" the result is false; with needPay
    // 1 and both other fields absent it is true.
    if (!m_eduVideoInfo || !m_eduVideoInfo->needPay || m_eduVideoInfo->needPay->toDouble() != 1.0)
        return false;
    if (m_eduVideoInfo->freeScope && m_eduVideoInfo->freeScope->toLower() == u"free"_s)
        return false;
    return m_eduVideoInfo->alreadyBuy != true;
}

std::optional<PaidVideoPaymentInfo> EducationViewProxy::paymentInfo() const {
    PaidVideoPaymentInfo info;
    info.needToPay = needToPay();
    if (m_eduVideoInfo && m_eduVideoInfo->merGoodsOfKnowledge &&
        m_eduVideoInfo->merGoodsOfKnowledge->salesPrice) {
        info.price = m_eduVideoInfo->merGoodsOfKnowledge->salesPrice->toDouble();
        // This flag tells a real price of 0 from a price that is not known.
        info.hasPrice = true;
    }
    return info;
}

std::optional<QString> EducationViewProxy::getAudioCover() const {
    // The result can still be empty for type 2, when the record has no coverUrl.
    if (m_eduVideoInfo && m_eduVideoInfo->knowledgeType && m_eduVideoInfo->knowledgeType->toDouble() == 2.0)
        return m_eduVideoInfo->coverUrl;
    return std::nullopt;
}
