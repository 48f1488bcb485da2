#pragma once

#include "app/pages/art/model/zlvartorderlistmodelitem.h"
#include "app/pages/art/viewmodel/zlvartselection.h"
#include "app/pages/art/viewmodel/zlvarttrainingsearchgridviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "platform/core/zlvchangenotifier.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

// The art organisation search page: which of its two views shows (the results or the filter
// panel), the three filter tabs, and the searches that a panel choice or a typed text start.
class ZLVArtTrainingSearchViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr int kResults = 0;
    static constexpr int kPanel = 1;

    // The results and the panel view models are made here, as children of this object; the
    // views that show them may take them over.
    explicit ZLVArtTrainingSearchViewModel(QObject *parent = nullptr);
    ~ZLVArtTrainingSearchViewModel() override;

    [[nodiscard]] int shownIndex() const { return m_shownIndex; }
    [[nodiscard]] const std::vector<ZlvArtOrderListModelItem> &tabItems() const { return m_tabItems; }
    [[nodiscard]] ZLVArtTrainingSearchGridViewModel *gridViewModel() const { return m_gridViewModel; }
    [[nodiscard]] ZLVArtTraningAllSelectedViewModel *allSelectedViewModel() const {
        return m_allSelectedViewModel;
    }

    // Shows the results and searches for the text (and the first-level category), nothing else.
    void excuteSearch(const std::optional<QString> &searchText,
                      const std::optional<QString> &categoryFirst = std::nullopt);
    // Selects the tab (matched by its value), shows the panel and opens its left list.
    void clickFliterItem(const ZlvArtOrderListModelItem &item);
    // The panel's completed choice: shows the results and searches with it.
    void selected(const ZLVArtSelection &selection);

private:
    int m_shownIndex = kResults;
    std::vector<ZlvArtOrderListModelItem> m_tabItems;
    QPointer<ZLVArtTrainingSearchGridViewModel> m_gridViewModel;
    QPointer<ZLVArtTraningAllSelectedViewModel> m_allSelectedViewModel;
};
