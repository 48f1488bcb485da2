#pragma once

#include "account/mine/model/zlvzelvocoinsbgmodel.h"
#include "account/mine/model/zlvzelvocoinscountmodel.h"
#include "account/mine/model/zlvzelvocoinsdetaillistmodel.h"
#include "account/mine/viewmodel/zlvcoinsdetaillisttitleitem.h"
#include "account/mine/viewmodel/zlvzelvocoinslayoutbuttonitem.h"
#include "platform/core/zlvchangenotifier.h"

#include <cstdint>
#include <optional>
#include <vector>

// Behind the coin records page: the balance, then the "coindetail" layout, then the records of
// the chosen tab. Only the answer to the latest records request fills the list, so quick tab taps
// never show another tab's records.
class ZLVCoinsDetailViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    explicit ZLVCoinsDetailViewModel(QObject *parent = nullptr);

    [[nodiscard]] const std::optional<ZlvZelvoCoinsbgModel> &layoutModel() const { return m_layoutModel; }
    [[nodiscard]] const std::optional<ZlvZelvoCoinsCountModel> &coinCount() const { return m_coinCount; }
    // Each record's variate carries "+" in front unless it holds a "-".
    [[nodiscard]] const std::vector<ZlvZelvoCoinsDetailListModel> &records() const { return m_records; }
    [[nodiscard]] const std::vector<ZLVCoinsDetailListTitleItem> &titleItems() const { return m_titleItems; }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &ruleButton() const {
        return m_ruleButton;
    }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &openVipButton() const {
        return m_openVipButton;
    }
    [[nodiscard]] const std::optional<ZLVZelvoCoinsLayoutButtonItem> &lotteryButton() const {
        return m_lotteryButton;
    }

    void initDates();
    // Selects the tab at `index` (also when it is selected already) and loads its records again.
    void clickTitleItem(std::size_t index);

private:
    void _zelvoCoinsDataRequest();
    void _zelvoCoinsTaskcenterbg();
    void _zelvoCoinsList(const QString &variation);

    std::optional<ZlvZelvoCoinsbgModel> m_layoutModel;
    std::optional<ZlvZelvoCoinsCountModel> m_coinCount;
    std::vector<ZlvZelvoCoinsDetailListModel> m_records;
    std::vector<ZLVCoinsDetailListTitleItem> m_titleItems;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_ruleButton;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_openVipButton;
    std::optional<ZLVZelvoCoinsLayoutButtonItem> m_lotteryButton;
    std::uint64_t m_recordsRequest = 0;
};
