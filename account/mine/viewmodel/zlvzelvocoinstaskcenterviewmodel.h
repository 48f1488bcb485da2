#pragma once

#include "account/mine/model/zlvzelvocoinsbgmodel.h"
#include "account/mine/model/zlvzelvocoinscountmodel.h"
#include "account/mine/model/zlvzelvocoinstasklistmodel.h"
#include "account/mine/viewmodel/zlvzelvocoinslayoutbuttonitem.h"
#include "account/mine/viewmodel/zlvzelvocoinssigninitem.h"
#include "platform/core/zlvchangenotifier.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

// Behind the coins task centre: loads the layout, then (together) this week's sign-in days, the
// tasks and the coin balance from the second API base, and signs today in at once. Answers that
// arrive after the view model is gone are dropped by the pipeline.
class ZLVZelvoCoinsTaskCenterViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    explicit ZLVZelvoCoinsTaskCenterViewModel(std::function<void()> onSigninSuccess,
                                              QObject *parent = nullptr);

    [[nodiscard]] const std::optional<ZlvZelvoCoinsbgModel> &layoutModel() const { return m_layoutModel; }
    [[nodiscard]] const std::optional<ZlvZelvoCoinsCountModel> &coinCount() const { return m_coinCount; }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &exchangeButton() const {
        return m_exchangeButton;
    }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &detailButton() const {
        return m_detailButton;
    }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &bannerButton() const {
        return m_bannerButton;
    }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &bottomButton() const {
        return m_bottomButton;
    }
    [[nodiscard]] const std::vector<ZlvZelvoCoinsSigninItem> &signinItems() const { return m_signinItems; }
    [[nodiscard]] const std::vector<ZlvZelvoCoinsTaskListModel> &taskList() const { return m_taskList; }

    // Signs the day of `date` in; a day not in the list is posted all the same (the server decides).
    void excuteSignin(const QString &date);

    // The Chinese name of an English weekday; any other text unchanged.
    [[nodiscard]] static QString weekdayName(const QString &weekday);

private:
    void _zelvoCoinsTaskcenterbg();
    void _zelvoCoinsSigninList();
    void _zelvoCoinsList();
    void _zelvoCoinsDataRequest();
    void buildSigninItems(ZlvJson data);
    struct SigninDays {
        std::vector<ZlvZelvoCoinsSigninItem> items;
        std::optional<QString> todayDate;
        bool whole = false;
    };
    [[nodiscard]] static SigninDays readSigninDays(const ZlvJson &data, const QDate &today);

    std::function<void()> m_onSigninSuccess;
    std::optional<ZlvZelvoCoinsbgModel> m_layoutModel;
    std::optional<ZlvZelvoCoinsCountModel> m_coinCount;
    std::uint64_t m_coinCountAsked = 0;
    std::uint64_t m_coinCountShown = 0;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_exchangeButton;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_detailButton;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_bannerButton;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_bottomButton;
    std::vector<ZlvZelvoCoinsSigninItem> m_signinItems;
    std::vector<ZlvZelvoCoinsTaskListModel> m_taskList;
};
