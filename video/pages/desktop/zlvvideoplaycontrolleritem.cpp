/*
 * Turns the player's signals into the state the view draws, and the view's actions into player
 * calls. Position, playback and volume reports end in the refresh callback, after the fields they
 * change are stored, so a redraw sees the new values. Position reports and session changes
 * recompute m_showVipHint against the free preview, while seekTo() and playOnPause() check the
 * limit themselves. The player may be null; the methods then keep only their own state.
 */
#include "video/pages/desktop/zlvvideoplaycontrolleritem.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/media/zlvvlcplayer.h"
#include "video/pages/utils/videoinfoutils.h"
#include "video/pages/videodetailvm.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

ZLVVideoPlayControllerItem::ZLVVideoPlayControllerItem(std::function<void()> onRefresh,
                                                       VideoDetailVM &viewModel,
                                                       std::function<void()> onPlayNext, ZlvVlcPlayer *player,
                                                       QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_onRefresh(std::move(onRefresh))
    , m_onPlayNext(std::move(onPlayNext))
    , m_viewModel(viewModel) {
    if (m_player) {
        // The current item is not needed here: the clarity switch asks the player for it.
        connect(m_player, &ZlvVlcPlayer::currentIndexChanged, this, [](int) {});
        connect(m_player, &ZlvVlcPlayer::positionChanged, this, &ZLVVideoPlayControllerItem::onPosition);
        connect(m_player, &ZlvVlcPlayer::playbackChanged, this, &ZLVVideoPlayControllerItem::onPlayback);
        connect(m_player, &ZlvVlcPlayer::volumeChanged, this, &ZLVVideoPlayControllerItem::onVolume);
    }
    // A member who signs in through the overlay may watch at once (after pressing play); one who
    // signs out is held at the free time again.
    ZLVUserInfoViewModel::shareInstance().addListener(this, [this] {
        const bool before = m_showVipHint;
        applyFreePreview();
        if (before != m_showVipHint)
            refresh();
    });
}

ZLVVideoPlayControllerItem::~ZLVVideoPlayControllerItem() = default;

qint64 ZLVVideoPlayControllerItem::freeTimeMs() const {
    const auto free = m_viewModel.vipVideoFreeTime();
    // A missing free time counts as 0, which limits nothing unless needToPay() holds; for a
    // non-member the overlay is then due from position 0.
    return free ? VideoInfoUtils::freeTimeIn<std::chrono::milliseconds>(*free).count() : 0;
}

bool ZLVVideoPlayControllerItem::isLimited() const {
    return m_viewModel.needToPay() || freeTimeMs() > 0;
}

ZlvVlcPlayer *ZLVVideoPlayControllerItem::player() const {
    return m_player;
}

bool ZLVVideoPlayControllerItem::isPlaying() const {
    return m_player && m_player->isPlaying();
}

int ZLVVideoPlayControllerItem::freeWatchLength() const {
    // Whole minutes, rounded down: 90000 ms gives 1 and 59999 ms gives 0.
    return int(std::min<qint64>(freeTimeMs() / 60000, std::numeric_limits<int>::max()));
}

// Unlike m_showVipHint this ignores the position, so it already holds at the start of a limited
// video.
bool ZLVVideoPlayControllerItem::isShowVipBuyHintText() const {
    return !ZLVUserInfoViewModel::shareInstance().isVip() && isLimited();
}

// The limit itself counts as used up: with 300000 ms free, position 299999 plays on and 300000
// raises the overlay. Each later report past the limit pauses again, and dropping the overlay does
// not resume playback.
void ZLVVideoPlayControllerItem::applyFreePreview() {
    m_showVipHint = !ZLVUserInfoViewModel::shareInstance().isVip() && isLimited() &&
                    m_currentPlayLength >= double(freeTimeMs());
    if (m_showVipHint && m_player)
        m_player->pause();
}

void ZLVVideoPlayControllerItem::refresh() {
    if (m_onRefresh)
        m_onRefresh();
}

void ZLVVideoPlayControllerItem::onPosition(qint64 position, qint64 length) {
    m_isStarted = true;
    m_lastPosition = {position, length};
    m_currentPlayLength = double(position);
    applyFreePreview();
    refresh();
}

void ZLVVideoPlayControllerItem::onPlayback(bool, bool completed) {
    refresh();
    if (completed) {
        // The flag falls before playNext(), so a position report from the next item can set it
        // again without being overwritten.
        m_isStarted = false;
        playNext();
        refresh();
    }
}

void ZLVVideoPlayControllerItem::onVolume(double volume) {
    m_lastGeneral.volume = volume;
    refresh();
}

void ZLVVideoPlayControllerItem::playNext() {
    if (m_player)
        m_player->next();
    if (m_onPlayNext)
        m_onPlayNext();
}

bool ZLVVideoPlayControllerItem::playAgainFromStart() {
    if (!m_player || !m_player->isCompleted())
        return false;
    m_player->playAt(m_player->currentIndex());
    return true;
}

void ZLVVideoPlayControllerItem::selectedPlayClarity(const zlvvideo::ZLVClarityItem &item) {
    // The panel flips before the player is asked, so it does so for a refused address too.
    m_showClarityPanel = !m_showClarityPanel;
    if (m_player) {
        const int index = m_player->currentIndex();
        // An address the player refuses changes nothing: what plays goes on, the choice stays.
        // With nothing opened yet there is no item to replace: the chosen address is the playlist.
        if (index < 0 ? !m_player->open(item.url) : !m_player->replace(index, item.url))
            return;
        if (index >= 0) {
            m_player->pause();
            // The new item by its index, and the seek once it plays: a seek issued at once would
            // land on the medium being closed. Under the VIP overlay it stays paused there.
            if (m_showVipHint)
                m_player->cueAt(index);
            else
                m_player->playAt(index);
            m_player->seek(m_lastPosition.position);
        }
    }
    // Text and address must both match. Only the mark is written, so the comparison holds even
    // when `item` refers to an entry of this list.
    for (auto &entry : m_clarityItems)
        entry.selected = entry.text == item.text && entry.url == item.url;
    zlvvideo::ZLVClarityItem chosen = item;
    chosen.selected = true;
    m_selectedClarity = chosen;
}

void ZLVVideoPlayControllerItem::selectedPlaySpeedRate(double rate) {
    m_showRatePanel = !m_showRatePanel;
    m_playRate = rate;
    if (m_player)
        m_player->setRate(rate);
}

void ZLVVideoPlayControllerItem::playOnPause() {
    qInfo().noquote() << u"current play length : "_s + QString::number(m_currentPlayLength / 60000.0);
    // Both conditions matter after a seek back: with 300000 ms free and the overlay up,
    // seekTo(120000) lowers m_currentPlayLength but leaves m_showVipHint set until the next
    // position report. The second test lets play through in that gap.
    if (m_showVipHint && m_currentPlayLength >= double(freeTimeMs()))
        return;
    if (!m_player)
        return;
    if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->play();
}

void ZLVVideoPlayControllerItem::togglePlayer() {
    if (m_player)
        m_player->togglePlayPause();
}

void ZLVVideoPlayControllerItem::clickMuteButton() {
    if (!m_player)
        return;
    // The last reported volume decides: 35 mutes to 0, and the next click gives 100, not 35. A
    // fraction below 1 counts as muted.
    m_player->setVolume(std::trunc(m_lastGeneral.volume) > 0 ? 0.0 : 100.0);
}

bool ZLVVideoPlayControllerItem::seekTo(double targetMs) {
    // NaN compares false with everything and would pass the limit test below.
    if (!std::isfinite(targetMs))
        return false;
    // A target exactly on the limit is accepted; a position report from there then raises the
    // overlay.
    if (!ZLVUserInfoViewModel::shareInstance().isVip() && isLimited() && targetMs > double(freeTimeMs()))
        return false;
    // Stored before the player answers, so the redraw already has the target position.
    m_currentPlayLength = targetMs;
    refresh();
    if (m_player)
        m_player->seek(qint64(targetMs));
    return true;
}
