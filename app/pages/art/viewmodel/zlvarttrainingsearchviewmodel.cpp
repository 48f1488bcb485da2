/*
 * Coordinates the search page by switching between results and filter panel and by starting
 * searches on the results view model. A tab click opens a list in the panel; the panel's completed
 * choice comes back through a callback and becomes a new search. Each search starts from fresh
 * arguments, so typed text and panel choices are not combined.
 */
#include "app/pages/art/viewmodel/zlvarttrainingsearchviewmodel.h"

#include "app/pages/art/viewmodel/zlvarttrainingsearchgridviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"

using namespace Qt::StringLiterals;

ZLVArtTrainingSearchViewModel::ZLVArtTrainingSearchViewModel(QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_tabItems{{0, u"全部"_s, true}, {1, u"附近"_s, false}, {2, u"智能排序"_s, false}} {
    m_gridViewModel = new ZLVArtTrainingSearchGridViewModel(this);
    // The panel view model can be taken over by a view and outlive this object; the guarded
    // pointer then reads null and the callback does nothing.
    QPointer<ZLVArtTrainingSearchViewModel> self(this);
    m_allSelectedViewModel = new ZLVArtTraningAllSelectedViewModel(
        [self](const ZLVArtSelection &selection) {
            if (self)
                self->selected(selection);
        },
        this);
    notifyListeners();
}

ZLVArtTrainingSearchViewModel::~ZLVArtTrainingSearchViewModel() = default;

void ZLVArtTrainingSearchViewModel::excuteSearch(const std::optional<QString> &searchText,
                                                 const std::optional<QString> &categoryFirst) {
    // The switch is announced before the request goes out, so the earlier results stay visible
    // until the new answer replaces them.
    m_shownIndex = kResults;
    notifyListeners();
    ZLVArtOrgSearchArguments arguments;
    arguments.searchText = searchText;
    arguments.categoryFirst = categoryFirst;
    if (m_gridViewModel)
        m_gridViewModel->fetchkArtOrgSearch(arguments);
}

void ZLVArtTrainingSearchViewModel::clickFliterItem(const ZlvArtOrderListModelItem &item) {
    // Only the flag changes here, so `item` may safely refer to an element of this same list.
    for (ZlvArtOrderListModelItem &tab : m_tabItems)
        tab.isSelected = tab.value == item.value;
    m_shownIndex = kPanel;
    notifyListeners();
    if (!m_allSelectedViewModel)
        return;
    switch (item.value) {
    case 0:
        m_allSelectedViewModel->fetchKArtCategoryFirstList();
        break;
    case 1:
        m_allSelectedViewModel->fetchAreas();
        break;
    case 2:
        m_allSelectedViewModel->fetchKOrderList();
        break;
    default:
        break;
    }
}

void ZLVArtTrainingSearchViewModel::selected(const ZLVArtSelection &selection) {
    m_shownIndex = kResults;
    notifyListeners();
    ZLVArtOrgSearchArguments arguments;
    arguments.allCategoryItem = selection.allCategoryItem;
    arguments.locationItem = selection.locationItem;
    arguments.sortItem = selection.sortItem;
    if (m_gridViewModel)
        m_gridViewModel->fetchkArtOrgSearch(arguments);
}
