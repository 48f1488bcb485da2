#pragma once

#include "account/medal/model/medal.h"
#include "platform/channels/zlvcodecvalue.h"
#include "platform/core/zlvchangenotifier.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class ZlvEventChannel;
class ZlvEventSubscription;

// The medal wall's state, used by the wall and the wearing page alike: every medal of the last
// wall answer and the owned / not owned split (the same Medal objects), and the selected tab.
class ZLVMedalViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    explicit ZLVMedalViewModel(QObject *parent = nullptr);
    // Stops notifying and empties the lists.
    ~ZLVMedalViewModel() override;

    // Empties the lists and loads the wall.
    void initData();
    // A wearing event: the owned medal whose seq equals `value` is worn, every other one is not.
    void onMedalWearingUpdate(const std::optional<std::int64_t> &value);
    // An event of a medal-wearing channel: integers are applied, anything else is not for us.
    void onMedalWearingEvent(const ZlvCodecValue &event);
    // Applies the events of that medal-wearing channel of the app messenger until the view model goes.
    void listenForWearing(const QString &channel);
    // The medal the wearing page came back with.
    void judgeWearingChange(const Medal &medal);
    [[nodiscard]] bool isInit() const { return !m_allMedals.empty() || !m_ownedMedals.empty(); }
    // "暂未获得徽章" once loaded, "" before.
    [[nodiscard]] QString getEmptyHintText() const;
    void onMedalSelect(const std::shared_ptr<Medal> &medal);
    void wearMedal(const std::shared_ptr<Medal> &medal);
    void onTabClick(int index);

    [[nodiscard]] const MedalList &allMedals() const { return m_allMedals; }
    [[nodiscard]] const MedalList &ownedMedals() const { return m_ownedMedals; }
    [[nodiscard]] const MedalList &unownedMedals() const { return m_unownedMedals; }
    // The wearing page fills the owned list from its route argument.
    void appendOwnedMedals(const MedalList &medals);
    [[nodiscard]] const QStringList &tabs() const { return m_tabs; }
    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    // The list of the selected tab.
    [[nodiscard]] const MedalList &shownMedals() const;

private:
    void notify();
    void applyWorn(const std::optional<std::int64_t> &seq, bool clearSelection);

    std::unique_ptr<ZlvEventChannel> m_medalWearChannel;
    std::unique_ptr<ZlvEventSubscription> m_medalWearSubscription;
    MedalList m_allMedals;
    MedalList m_ownedMedals;
    MedalList m_unownedMedals;
    QStringList m_tabs;
    int m_tabIndex = 0;
    bool m_disposed = false;
};
