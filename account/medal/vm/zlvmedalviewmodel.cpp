/*
 * Keeps the medal lists behind the wall and the wearing page and tells its listeners when they or
 * a medal's marks change. initData() fills the full list and splits it in two, while
 * appendOwnedMedals() can fill the owned list alone. The lists share Medal objects, so a mark set
 * through one shows in the others. Worn marks come from channel events, from a medal handed back
 * by a page, or from an answered wear request.
 */
#include "account/medal/vm/zlvmedalviewmodel.h"

#include "account/medal/model/medalmodel.h"
#include "account/medal/model/zlvmedalmodel.h"
#include "platform/channels/zlveventchannel.h"
#include "platform/core/zlvoverlayhub.h"
#include "routes/zlvappmessenger.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ZLVMedalViewModel::ZLVMedalViewModel(QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_tabs{u"全部"_s, u"已获得"_s, u"未获得"_s} {}

// The flag goes up first so that nothing during teardown reaches a listener, and the subscription
// ends before the lists its events work on are emptied.
ZLVMedalViewModel::~ZLVMedalViewModel() {
    m_disposed = true;
    m_medalWearSubscription.reset();
    m_allMedals.clear();
    m_ownedMedals.clear();
    m_unownedMedals.clear();
}

void ZLVMedalViewModel::notify() {
    if (!m_disposed)
        notifyListeners();
}

void ZLVMedalViewModel::initData() {
    m_allMedals.clear();
    m_ownedMedals.clear();
    m_unownedMedals.clear();
    // Clearing does not notify, so listeners hear of the change only with a readable answer; a
    // failed or unreadable one leaves the lists empty and silent.
    ZLVMedalModel().getMedals(this, [this](std::optional<ZLVResponse> response) {
        if (!response)
            return;
        const std::optional<MedalModel> model = MedalModel::fromJson(response->data);
        if (!model) {
            qInfo().noquote() << u"徽章墙数据无法读取"_s;
            return;
        }
        if (model->medals) {
            m_allMedals.insert(m_allMedals.end(), model->medals->begin(), model->medals->end());
            // A medal without isGotted counts as not owned.
            for (const auto &medal : m_allMedals)
                (medal->isGotted.value_or(false) ? m_ownedMedals : m_unownedMedals).push_back(medal);
        }
        notify();
    });
}

void ZLVMedalViewModel::applyWorn(const std::optional<std::int64_t> &seq, bool clearSelection) {
    for (const auto &medal : m_ownedMedals) {
        // With owned seqs 3, 5 and 8 and seq 5, medal 5 becomes worn and the other two lose the
        // mark.
        const bool worn = medal->seq == seq;
        medal->isWearing = worn;
        if (worn && clearSelection)
            medal->isSelected = false;
    }
}

void ZLVMedalViewModel::onMedalWearingUpdate(const std::optional<std::int64_t> &value) {
    applyWorn(value, true);
    notify();
}

void ZLVMedalViewModel::onMedalWearingEvent(const ZlvCodecValue &event) {
    // Integers may arrive in 32 or 64 bits; the small form is widened so that both compare with a
    // medal's 64-bit seq.
    if (const auto *small = event.get<std::int32_t>())
        onMedalWearingUpdate(std::int64_t(*small));
    else if (const auto *large = event.get<std::int64_t>())
        onMedalWearingUpdate(*large);
}

void ZLVMedalViewModel::listenForWearing(const QString &channel) {
    ZlvBinaryMessenger *messenger = ZLVAppMessenger::messenger();
    if (!messenger)
        return;
    m_medalWearChannel = std::make_unique<ZlvEventChannel>(messenger, channel);
    m_medalWearSubscription = m_medalWearChannel->receiveBroadcastStream(
        [this](const ZlvCodecValue &event) { onMedalWearingEvent(event); });
}

void ZLVMedalViewModel::judgeWearingChange(const Medal &medal) {
    // Unlike a channel event, this leaves the selection marks alone.
    applyWorn(medal.seq, false);
    notify();
}

QString ZLVMedalViewModel::getEmptyHintText() const {
    return isInit() ? u"暂未获得徽章"_s : QString();
}

void ZLVMedalViewModel::onMedalSelect(const std::shared_ptr<Medal> &medal) {
    // Clearing comes first because the medal is normally in this list itself; the reverse order
    // would wipe its new mark.
    for (const auto &owned : m_ownedMedals)
        owned->isSelected = false;
    medal->isSelected = true;
    notify();
}

void ZLVMedalViewModel::wearMedal(const std::shared_ptr<Medal> &medal) {
    // Without a sequence number the service cannot tell which medal is meant.
    if (!medal->seq) {
        ZlvOverlayHub::toast(u"佩戴失败，请稍后再试"_s);
        return;
    }
    // Marks change only once an answer has come, and the captured pointer keeps the medal alive
    // until then.
    ZLVMedalModel().updateMedalWear(*medal->seq, this, [this, medal](std::optional<ZLVResponse> response) {
        if (!response) {
            ZlvOverlayHub::toast(u"佩戴失败，请稍后再试"_s);
            return;
        }
        for (const auto &owned : m_ownedMedals)
            owned->isWearing = false;
        medal->isSelected = false;
        medal->isWearing = true;
        ZlvOverlayHub::toast(u"佩戴成功"_s);
        notify();
    });
}

void ZLVMedalViewModel::onTabClick(int index) {
    // A click on the current tab or outside 0 to 2 causes no redraw.
    if (index == m_tabIndex || index < 0 || index >= m_tabs.size())
        return;
    m_tabIndex = index;
    notify();
}

void ZLVMedalViewModel::appendOwnedMedals(const MedalList &medals) {
    m_ownedMedals.insert(m_ownedMedals.end(), medals.begin(), medals.end());
    notify();
}

const MedalList &ZLVMedalViewModel::shownMedals() const {
    // The cases follow the order of m_tabs, so reordering the titles means changing them too.
    switch (m_tabIndex) {
    case 1:
        return m_ownedMedals;
    case 2:
        return m_unownedMedals;
    default:
        return m_allMedals;
    }
}
