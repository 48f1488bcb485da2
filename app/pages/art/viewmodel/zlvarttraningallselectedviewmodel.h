#pragma once

#include "app/pages/art/viewmodel/zlvartselection.h"
#include "app/pages/art/viewmodel/zlvartsubcategoryrigthviewmodel.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

// The left list of the art filter panel: first-level categories (tab 0), districts with "附近"
// first (tab 1) or sort orders (tab 2), each loaded once and kept with its selection. A tapped
// entry goes to the right side, which reports completed choices to the search page.
class ZLVArtTraningAllSelectedViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using Item = ZLVArtCategoryWidgetViewModelItem;
    using Entry = std::shared_ptr<Item>;
    using Entries = std::vector<Entry>;

    // `selectedCallback` receives every completed choice. Does not notify.
    explicit ZLVArtTraningAllSelectedViewModel(ZLVArtSelectedCallback selectedCallback,
                                               QObject *parent = nullptr);
    ~ZLVArtTraningAllSelectedViewModel() override;

    // Openers of the three tabs. One request per tab is in flight; its answer fills that tab's
    // list and shows only while that tab is selected.
    void fetchKArtCategoryFirstList();
    void fetchAreas();
    void fetchKOrderList();

    // A tapped left entry (one of showItems): selects it and hands it to the right side.
    void clickSelected(const Entry &entry);
    // The first selected entry, or nullptr.
    [[nodiscard]] static Entry currentSelectedItem(const Entries &entries);

    [[nodiscard]] ZLVArtSubCategoryRigthViewModel *rigthViewModel() const { return m_rigthViewModel; }
    [[nodiscard]] int tabType() const { return m_tabType; }

    Entries showItems;
    Entries categoryItems;
    Entries areaItems;
    Entries orderItems;

private:
    enum Tab { categoryTab = 0, areaTab = 1, orderTab = 2 };
    // Shows a tab's cached entries; false when there are none yet.
    bool showCached(const Entries &cache);
    // Requests a tab's entries unless a request is in flight; `build` turns the answer into
    // entries, or nothing when it is unreadable.
    void load(Tab tab, const QString &path, const std::optional<ZlvJson> &params,
              std::function<std::optional<Entries>(const ZlvJson &body)> build);

    int m_tabType = categoryTab;
    ZLVArtSubCategoryRigthViewModel *m_rigthViewModel = nullptr;
    std::array<bool, 3> m_loading{};
};
