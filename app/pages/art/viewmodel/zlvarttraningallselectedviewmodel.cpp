/*
 * Keeps three cached lists for the left side of the filter panel and copies the one for the open
 * tab into showItems. Opening a tab shows its cache at once or requests the list, whose entries
 * are then built in the background. Caches and showItems point to the same entry objects, so a
 * selection made on screen is still there when the tab is opened again. Taps are passed to the
 * right side, whose refreshes are forwarded as notifications of this object.
 */
#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"

#include "app/pages/art/model/zlvartareasmodel.h"
#include "app/pages/art/model/zlvartorderlistmodel.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"
#include "uikit/utils/zlvlocationmanager.h"

using namespace Qt::StringLiterals;

namespace {
using Item = ZLVArtCategoryWidgetViewModelItem;
using Entries = ZLVArtTraningAllSelectedViewModel::Entries;

// Every element read by `read`; nothing when the body is not a list or one element fails.
template <typename Record>
std::optional<std::vector<Record>> readAll(const ZlvJson &body,
                                           std::optional<Record> (*read)(const ZlvJson &)) {
    if (!body.is_array())
        return std::nullopt;
    std::vector<Record> records;
    for (const ZlvJson &element : body) {
        std::optional<Record> record = read(element);
        // All or nothing: with three elements and a bad second one, the caller gets no list rather
        // than a partial one.
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

QString decimal(std::int64_t value) {
    return QString::number(value);
}
} // namespace

ZLVArtTraningAllSelectedViewModel::ZLVArtTraningAllSelectedViewModel(ZLVArtSelectedCallback selectedCallback,
                                                                     QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_rigthViewModel(new ZLVArtSubCategoryRigthViewModel(this)) {
    // Views listening to this object thus also learn of changes on the right side.
    m_rigthViewModel->refreshCallback = [this] { notifyListeners(); };
    m_rigthViewModel->selectedCallback = std::move(selectedCallback);
}

// The right side is a child, deleted by the QObject base destructor when this class's members are
// already gone, so the callback that captures `this` has to be cut here.
ZLVArtTraningAllSelectedViewModel::~ZLVArtTraningAllSelectedViewModel() {
    // The right side may still call back while it is taken down with this object.
    m_rigthViewModel->refreshCallback = nullptr;
}

ZLVArtTraningAllSelectedViewModel::Entry
ZLVArtTraningAllSelectedViewModel::currentSelectedItem(const Entries &entries) {
    for (const Entry &entry : entries) {
        if (entry->isSelected)
            return entry;
    }
    return nullptr;
}

bool ZLVArtTraningAllSelectedViewModel::showCached(const Entries &cache) {
    // An empty cache counts as not loaded, so a list that came back empty is requested again at
    // the next opening.
    if (cache.empty())
        return false;
    // Copies the pointers, not the entries; flags changed through showItems therefore change in
    // the cache too.
    showItems = cache;
    notifyListeners();
    return true;
}

void ZLVArtTraningAllSelectedViewModel::load(Tab tab, const QString &path,
                                             const std::optional<ZlvJson> &params,
                                             std::function<std::optional<Entries>(const ZlvJson &)> build) {
    // Reopening a tab while its request runs adds no second one; the pending answer still fills
    // the list.
    if (m_loading[tab])
        return;
    m_loading[tab] = true;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        path, params, this, [this, tab, build = std::move(build)](std::optional<ZLVResponse> response) {
            if (!response) {
                // Every way out of the request must lower this flag, or the tab could never load
                // again.
                m_loading[tab] = false;
                return;
            }
            // A list may be very long: its entries are made off the UI loop.
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data), build] {
                    // Runs off the UI loop, so `build` must not touch this object; the three
                    // builders below capture nothing.
                    return build(ZLVResponse::envelopeBodyOf(data));
                },
                [this, tab](std::optional<Entries> entries) {
                    // Lowered before the result is checked, so an unreadable answer can be retried
                    // by opening the tab again.
                    m_loading[tab] = false;
                    if (!entries)
                        return;
                    Entries &cache = tab == categoryTab ? categoryItems
                                     : tab == areaTab   ? areaItems
                                                        : orderItems;
                    cache = std::move(*entries);
                    // The user may have switched tabs meanwhile: if categories arrive while
                    // districts are open, they are cached and showItems stays as it is.
                    if (m_tabType == tab)
                        showItems = cache;
                    notifyListeners();
                });
        });
}

void ZLVArtTraningAllSelectedViewModel::fetchKArtCategoryFirstList() {
    m_tabType = categoryTab;
    // Emptied first so that the previous tab's entries do not stay under this tab while its own
    // are loading.
    showItems.clear();
    if (showCached(categoryItems))
        return;
    load(categoryTab, u"/art/orgSearchPage/categoryFirstList"_s, std::nullopt,
         [](const ZlvJson &body) -> std::optional<Entries> {
             const auto records =
                 readAll<ZlvArtSubCategoryListModel>(body, &ZlvArtSubCategoryListModel::fromJson);
             if (!records)
                 return std::nullopt;
             Entries entries;
             // The flag from entries.empty() is read before the entry is added, so three records
             // give true, false, false.
             for (const ZlvArtSubCategoryListModel &record : *records)
                 entries.push_back(std::make_shared<Item>(QString(), record.typeIcon, entries.empty(), record,
                                                          record.typeName, decimal(record.id)));
             return entries;
         });
}

void ZLVArtTraningAllSelectedViewModel::fetchAreas() {
    m_tabType = areaTab;
    showItems.clear();
    // Null on the first opening, when no districts are cached yet; later it is the entry chosen
    // before.
    const Entry selected = currentSelectedItem(areaItems);
    // Comes before the cache check so that the right side is updated on every opening. The false
    // marks an opening; a tap passes true.
    m_rigthViewModel->fetchLocationSubCategoryList(false, selected.get());
    if (showCached(areaItems))
        return;
    // The districts of the city the page shows.
    const QString cityId = ZLVLocationManager::shareInstance().cityCode().value_or(u"430100"_s);
    load(areaTab, u"/common/getAreas"_s, ZlvJson{{"cityid", cityId.toStdString()}},
         [](const ZlvJson &body) -> std::optional<Entries> {
             const auto records = readAll<ZlvArtAreasModel>(body, &ZlvArtAreasModel::fromJson);
             if (!records)
                 return std::nullopt;
             // The fixed first entry is added whatever the service returns: two districts give
             // three entries, and an empty answer still gives one, which is enough to count as
             // cached.
             Entries entries;
             entries.push_back(
                 std::make_shared<Item>(QString(), QString(), true, std::any(), u"附近"_s, QString()));
             for (const ZlvArtAreasModel &record : *records)
                 entries.push_back(std::make_shared<Item>(QString(), QString(), false, record, record.area,
                                                          record.areaid, record.cityid));
             return entries;
         });
}

void ZLVArtTraningAllSelectedViewModel::fetchKOrderList() {
    m_tabType = orderTab;
    showItems.clear();
    // Done ahead of the cache check, so cached and fresh openings both clear the right side.
    m_rigthViewModel->clearRigthWidget();
    if (showCached(orderItems))
        return;
    load(orderTab, u"/art/orgSearchPage/orderList"_s, std::nullopt,
         [](const ZlvJson &body) -> std::optional<Entries> {
             const auto records = readAll<ZlvArtOrderListModel>(body, &ZlvArtOrderListModel::fromJson);
             if (!records)
                 return std::nullopt;
             Entries entries;
             for (const ZlvArtOrderListModel &record : *records)
                 entries.push_back(std::make_shared<Item>(QString(), QString(), entries.empty(), record,
                                                          record.orderName, decimal(record.order)));
             return entries;
         });
}

void ZLVArtTraningAllSelectedViewModel::clickSelected(const Entry &entry) {
    if (!entry)
        return;
    // Clearing covers only the shown entries, which is why the tapped one must be among them;
    // otherwise two lists would be changed. The flag is set afterwards because the loop also
    // resets the tapped entry.
    for (const Entry &shown : showItems)
        shown->isSelected = false;
    entry->isSelected = true;
    // Sent before the right side is called, so the new selection can show without waiting for its
    // work.
    notifyListeners();
    switch (m_tabType) {
    case categoryTab:
        m_rigthViewModel->fetchKArtCategorySubList(*entry);
        break;
    case areaTab:
        m_rigthViewModel->fetchLocationSubCategoryList(true, entry.get());
        break;
    case orderTab:
        m_rigthViewModel->fetchKArtSortCategory(*entry);
        break;
    default:
        break;
    }
}
