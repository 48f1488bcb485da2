#pragma once

#include "platform/json/zlvnumber.h"
#include "platform/media/zlvphonevideovalue.h"
#include "video/pages/model/itemopenvip.h"
#include "video/pages/model/itemsummary.h"
#include "video/pages/model/paidvideopaymentinfo.h"
#include "video/pages/model/repository.h"
#include "video/pages/model/viewelement.h"
#include "video/pages/videodetailnotifier.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class ZLVUserInfoViewModel;

// Runs the loading sequence of one video of its kind, keeps the records it loaded and puts each
// result into the page's notifier. It is the context of every request it starts, so answers that
// arrive after it was replaced or released are dropped. Each load is tagged: an answer that
// belongs to an earlier load than the latest is dropped as well.
class VideoViewProxy : public QObject, public ViewElement {
public:
    VideoViewProxy(std::unique_ptr<Repository> repository, VideoDetailNotifier &notifier);
    ~VideoViewProxy() override;

    // Starts the loading sequence; returns at once.
    virtual void loadVideoInfo(const QString &id) = 0;
    // The clarity list into the notifier; a failure changes nothing.
    void fetchVideoPlayClarity(const std::optional<QString> &alyId);
    virtual void toggleCollection() = 0;
    // Records the watched time of a video (0 once it played to its end); the answer is not awaited.
    void addVideoProgressRecord(const std::optional<ZlvPhoneVideoValue> &value,
                                const std::optional<QString> &alyId);
    void loadZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done) const;
    // Loads the episode after the one that ended; the last is followed by the first.
    void onVideoPlayComplete(const std::optional<QString> &alyId);
    // The index of the last episode with that alyId, or -1.
    [[nodiscard]] int getPlayVideoIndex(const std::optional<QString> &alyId) const;
    // Puts the open-VIP entry at the head of the right-hand list after a sign-out and takes it away
    // for a VIP member; in place, informing the list's listeners.
    void userStateChange(const ZLVUserInfoViewModel &session);
    // "9999", "150.0", "1.00万" (above 10000, two decimals).
    [[nodiscard]] static QString formatPlayNum(const ZlvNumber &count);

    // What the view model reads, by kind.
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] virtual QString introduction() const = 0;
    [[nodiscard]] virtual bool isCollection() const = 0;
    [[nodiscard]] virtual QString videoHeat() const = 0;
    [[nodiscard]] virtual std::optional<QString> alyId() const = 0;
    [[nodiscard]] virtual std::optional<QString> videoType() const = 0;
    [[nodiscard]] virtual std::optional<std::chrono::seconds> vipVideoFreeTime() const {
        return std::nullopt;
    }
    [[nodiscard]] virtual bool needToPay() const { return false; }
    [[nodiscard]] virtual std::optional<PaidVideoPaymentInfo> paymentInfo() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<QString> getAudioCover() const { return std::nullopt; }
    [[nodiscard]] bool isPlaying(const std::optional<QString> &alyId) const;

    [[nodiscard]] const Repository &repository() const { return *m_repository; }
    [[nodiscard]] VideoDetailNotifier &notifier() const { return m_notifier; }
    // The proxy's own list entries, made on first use; the right-hand list knows them by identity.
    [[nodiscard]] const std::shared_ptr<ItemOpenVip> &_openVip();
    [[nodiscard]] const std::shared_ptr<ItemSummary> &_mayLike();
    [[nodiscard]] const std::shared_ptr<ItemSummary> &_preProgramme();

protected:
    using Generation = std::uint64_t;

    // A new load begins: answers of earlier loads no longer count.
    Generation beginLoad() { return ++m_generation; }
    [[nodiscard]] bool isCurrent(Generation generation) const { return generation == m_generation; }
    // The copyright check and play address of the record just shown. The page shows one video at
    // a time: a record without an id or an alyId, or an address that cannot be had, leaves the
    // player slot without an address, so the previous video does not play on under it.
    void startPlayAddress(const VideoInfo &record, Generation generation);
    void fetchVideoPlayClarity(const std::optional<QString> &alyId, Generation generation);

    // A callback that puts a loaded list into `target` when it belongs to the current load.
    template <typename List>
    VideoCallback<List> feeding(ZlvValueNotifier<std::shared_ptr<const List>> &target,
                                Generation generation) {
        return [this, &target, generation](VideoResult<List> list) {
            if (isCurrent(generation) && list.ok())
                target.setValue(std::make_shared<const List>(std::move(list.value())));
        };
    }
    // A new right-hand list: the open-VIP entry unless the session is VIP, then each non-empty
    // part under its title (appendPart).
    [[nodiscard]] std::shared_ptr<VideoDetailNotifier::ItemList> newRightList();
    template <typename Items>
    static void appendPart(VideoDetailNotifier::ItemList &list, const std::shared_ptr<ItemSummary> &title,
                           const Items &items) {
        if (items.empty())
            return;
        list.push_back(title);
        list.insert(list.end(), items.begin(), items.end());
    }
    // A completed toggle: the current record takes the new status when it is the same video (the
    // same alyId, both absent included), and the page's collected value follows it.
    template <typename Record>
    void applyToggle(const std::shared_ptr<Record> &current,
                     const VideoResult<std::shared_ptr<Record>> &toggled,
                     std::optional<bool> Record::*status) {
        if (!toggled.ok() || !current || current->alyId != toggled.value()->alyId)
            return;
        (*current).*status = (*toggled.value()).*status;
        m_notifier.collected().setValue((*current).*status == true);
    }

private:
    std::shared_ptr<ItemOpenVip> m_openVip;
    std::shared_ptr<ItemSummary> m_mayLike;
    std::shared_ptr<ItemSummary> m_preProgramme;
    std::unique_ptr<Repository> m_repository;
    VideoDetailNotifier &m_notifier;
    Generation m_generation = 0;
};
