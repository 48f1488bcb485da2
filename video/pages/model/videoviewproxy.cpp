/*
 * Holds what the view proxies of each kind share: requests go out through the repository, and
 * their answers land in the page's notifier, which the page listens to. A derived proxy begins a
 * load, passes its generation along with each request, and answers from an older generation are
 * ignored on arrival. The rest works on lists already in the notifier, to find the next episode or
 * to keep the open-VIP card in step with the session.
 */
#include "video/pages/model/videoviewproxy.h"

#include <chrono>

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "video/pages/model/videoinfo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Takes ownership of the repository but only refers to the notifier, which must outlive the proxy.
VideoViewProxy::VideoViewProxy(std::unique_ptr<Repository> repository, VideoDetailNotifier &notifier)
    : m_repository(std::move(repository))
    , m_notifier(notifier) {}

VideoViewProxy::~VideoViewProxy() = default;

const std::shared_ptr<ItemOpenVip> &VideoViewProxy::_openVip() {
    if (!m_openVip)
        m_openVip = std::make_shared<ItemOpenVip>();
    return m_openVip;
}

const std::shared_ptr<ItemSummary> &VideoViewProxy::_mayLike() {
    if (!m_mayLike)
        m_mayLike = std::make_shared<ItemSummary>(u"猜你喜欢"_s);
    return m_mayLike;
}

const std::shared_ptr<ItemSummary> &VideoViewProxy::_preProgramme() {
    if (!m_preProgramme)
        m_preProgramme = std::make_shared<ItemSummary>(u"往季节目"_s);
    return m_preProgramme;
}

// Two absent ids do not count as a match: with nothing playing, a record without an alyId is not
// marked as playing.
bool VideoViewProxy::isPlaying(const std::optional<QString> &alyId) const {
    const std::optional<QString> playing = this->alyId();
    return playing && alyId && *playing == *alyId;
}

void VideoViewProxy::startPlayAddress(const VideoInfo &record, Generation generation) {
    const auto noAddress = [this] {
        m_notifier.playInfo().setValue(std::make_shared<const PlayInfo>(PlayInfo{std::nullopt, true}));
    };
    if (!record.id || !record.alyId)
        return noAddress();
    m_repository->getPlayAddress(
        record.id, this, [this, generation, noAddress](VideoResult<QString> address) {
            // The user may have moved to another video meanwhile, and a late address would replace
            // the one now playing.
            if (!isCurrent(generation))
                return;
            if (address.ok())
                m_notifier.playInfo().setValue(
                    std::make_shared<const PlayInfo>(PlayInfo{address.value(), true}));
            else if (address.failure().isCopyright())
                m_notifier.playInfo().setValue(
                    std::make_shared<const PlayInfo>(PlayInfo{std::nullopt, false}));
            else
                noAddress();
        });
}

// Joins the current load without beginning a new one, so other answers under way still count.
void VideoViewProxy::fetchVideoPlayClarity(const std::optional<QString> &alyId) {
    fetchVideoPlayClarity(alyId, m_generation);
}

void VideoViewProxy::fetchVideoPlayClarity(const std::optional<QString> &alyId, Generation generation) {
    m_repository->fetchVideoPlayClarity(alyId, this, feeding(m_notifier.clarities(), generation));
}

// Makes a new list each time, though the card in it is the same object for the life of the proxy.
std::shared_ptr<VideoDetailNotifier::ItemList> VideoViewProxy::newRightList() {
    auto list = std::make_shared<VideoDetailNotifier::ItemList>();
    if (!ZLVUserInfoViewModel::shareInstance().isVip())
        list->push_back(_openVip());
    return list;
}

// A position of 61.9 s in a 90 s video records 61, while 90 s of 90 s records 0, as does a
// duration of zero.
void VideoViewProxy::addVideoProgressRecord(const std::optional<ZlvPhoneVideoValue> &value,
                                            const std::optional<QString> &alyId) {
    if (!value || !alyId)
        return;
    // Whole seconds, the fraction cut off; a video played to its end records 0.
    const std::int64_t playTime =
        value->position < value->duration
            ? std::chrono::duration_cast<std::chrono::seconds>(value->position).count()
            : 0;
    m_repository->addVideoProgressRecord(playTime, alyId, this, [](VideoResult<ZlvJson>) {});
}

// The context is the caller's and no generation is checked, so the answer lives as long as the
// caller and survives a change of video.
void VideoViewProxy::loadZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done) const {
    m_repository->getZelvoBi(context, std::move(done));
}

// With three episodes, the end of index 1 loads index 2 and the end of index 2 loads index 0; a
// single episode loads itself again. An alyId that is not in the list loads nothing.
void VideoViewProxy::onVideoPlayComplete(const std::optional<QString> &alyId) {
    const VideoInfoList &episodes = *m_notifier.selectedWorks().value();
    if (episodes.empty())
        return;
    const int last = int(episodes.size()) - 1;
    int next = -1;
    // Runs on after a match, so the last of several equal ids decides, as in getPlayVideoIndex.
    for (int index = 0; index <= last; ++index) {
        if (episodes[std::size_t(index)]->alyId == alyId)
            next = index < last ? index + 1 : 0;
    }
    if (next < 0)
        return;
    // Copied out of the list first, since loading may put another list into the notifier.
    const std::optional<QString> id = episodes[std::size_t(next)]->id;
    if (id)
        loadVideoInfo(*id);
}

int VideoViewProxy::getPlayVideoIndex(const std::optional<QString> &alyId) const {
    const VideoInfoList &episodes = *m_notifier.selectedWorks().value();
    // Two empty optionals compare equal, so without the alyId test an absent id would match an
    // episode that has none.
    if (episodes.empty() || !alyId)
        return -1;
    for (int index = int(episodes.size()) - 1; index >= 0; --index) {
        if (episodes[std::size_t(index)]->alyId == alyId)
            return index;
    }
    return -1;
}

void VideoViewProxy::userStateChange(const ZLVUserInfoViewModel &session) {
    // The list is edited through its pointer, which stays the same, so listeners must be told by
    // hand after each change.
    VideoDetailNotifier::ItemList &list = *m_notifier.rightList().value();
    // By kind, not identity: a list of an earlier proxy (before a repository switch) holds that
    // proxy's card, which must not be joined by a second one.
    const auto found = std::find_if(list.begin(), list.end(), [](const std::shared_ptr<IItem> &item) {
        return item && item->getItemType() == -1;
    });
    // A signed-in user who is not VIP matches neither branch, and the list stays as it is.
    if (session.token().isEmpty() && found == list.end()) {
        list.insert(list.begin(), _openVip());
        m_notifier.rightList().notifyListeners();
    } else if (session.isVip() && found != list.end()) {
        list.erase(found);
        m_notifier.rightList().notifyListeners();
    }
}

// 10000 itself stays "10000"; 12345 is divided to 1.2345 and shown as "1.23万".
QString VideoViewProxy::formatPlayNum(const ZlvNumber &count) {
    if (count.toDouble() > 10000)
        return QString::number(count.toDouble() / 10000, 'f', 2) + u"万"_s;
    return count.text();
}
