/*
 * Fills the right side of the filter panel and reports completed choices. showSections is what is
 * on display, while the other three lists remember the sections of each kind, even when they are
 * not shown. The lists share their sections by pointer, so a mark set on a chip through one list
 * is seen through the other. Category and distance entries bring up chips whose taps report; a
 * sort entry, or a category without sub-categories, reports directly.
 */
#include "app/pages/art/viewmodel/zlvartsubcategoryrigthviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "sections/core/uisection/mode/art/zlvartlocationmodel.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

ZLVArtSubCategoryRigthViewModel::ZLVArtSubCategoryRigthViewModel(QObject *parent)
    : QObject(parent) {}

ZLVArtSubCategoryRigthViewModel::~ZLVArtSubCategoryRigthViewModel() = default;

void ZLVArtSubCategoryRigthViewModel::refresh() const {
    if (refreshCallback)
        refreshCallback();
}

// The braces fill ZLVArtSelection in field order: category, distance, sort. All three have the
// same type, so a swapped pair would still compile.
void ZLVArtSubCategoryRigthViewModel::report(std::optional<Item> allCategoryItem,
                                             std::optional<Item> locationItem,
                                             std::optional<Item> sortItem) const {
    if (selectedCallback)
        selectedCallback({std::move(allCategoryItem), std::move(locationItem), std::move(sortItem)});
}

// Returns a copy, so an item already reported does not change when the chips are cleared later.
std::optional<ZLVArtSubCategoryRigthViewModel::Item>
ZLVArtSubCategoryRigthViewModel::selectedItem(const Sections &sections) {
    for (const Section &section : sections) {
        for (const Item &item : section->items()) {
            if (item.isSelected)
                return item;
        }
    }
    return std::nullopt;
}

std::optional<ZLVArtSubCategoryRigthViewModel::Item> ZLVArtSubCategoryRigthViewModel::chosenCategory() const {
    if (std::optional<Item> chip = selectedItem(subCategorySections))
        return chip;
    return m_categoryWithoutSubList;
}

void ZLVArtSubCategoryRigthViewModel::fetchKArtCategorySubList(const Item &entry) {
    // any_cast on a pointer gives null instead of throwing, so an entry carrying another kind of
    // model is ignored and the right side stays as it was.
    const auto *record = std::any_cast<ZlvArtSubCategoryListModel>(&entry.sourceModel);
    if (!record)
        return;
    const std::int64_t categoryFirst = record->id;
    // Each call takes the next number, and a reply applies only if its number is still the latest.
    // After two quick taps, reply 1 finds the counter at 2 and returns, whichever reply comes
    // first.
    const std::uint64_t request = ++m_subListRequest;
    QPointer<ZLVArtSubCategoryRigthViewModel> self(this);
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/art/orgSearchPage/categorySubList"_s, ZlvJson{{"categoryFirst", categoryFirst}}, this,
        [this, self, request, categoryFirst, entry](std::optional<ZLVResponse> response) {
            // A later category tap owns the right side.
            if (request != m_subListRequest)
                return;
            // Collected in a local list first: one element that cannot be parsed makes the whole
            // answer unreadable, and a partial list is not shown.
            Sections sections;
            bool readable = response && response->envelopeBody().is_array();
            if (readable) {
                for (const ZlvJson &element : response->envelopeBody()) {
                    std::optional<ZlvArtSubCategoryListModel> node =
                        ZlvArtSubCategoryListModel::fromJson(element);
                    if (!node) {
                        readable = false;
                        break;
                    }
                    Section section =
                        ZLVArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(*node, categoryFirst);
                    // A section is shared and may outlive this view model; the QPointer then turns
                    // a tap into nothing.
                    section->chipCallback = [self](Item &item) {
                        if (self)
                            self->selectSubCategory(item);
                    };
                    sections.push_back(std::move(section));
                }
            }
            // Chips of an earlier category never stay beside the newly chosen one.
            showSections.clear();
            subCategorySections.clear();
            m_categoryWithoutSubList.reset();
            // An unreadable answer leaves the right side empty with no category chosen, and
            // nothing is reported.
            if (!readable) {
                refresh();
                return;
            }
            if (sections.empty()) {
                qInfo().noquote() << u"没有数据啊~~~"_s;
                // There is no chip to carry the mark, so the entry itself is kept for
                // chosenCategory() to return in later distance and sort reports.
                m_categoryWithoutSubList = entry;
                refresh();
                report(entry, selectedItem(locationSections), selectedItem(sortSections));
                return;
            }
            subCategorySections = std::move(sections);
            showSections = subCategorySections;
            refresh();
        });
}

// Clears the chips of all category sections, so one chip is chosen across them, not one per
// section. The tapped chip is marked after the loop, which would otherwise clear it again.
void ZLVArtSubCategoryRigthViewModel::selectSubCategory(Item &item) {
    for (const Section &section : subCategorySections) {
        for (Item &chip : section->items())
            chip.isSelected = false;
    }
    item.isSelected = true;
    report(item, selectedItem(locationSections), selectedItem(sortSections));
}

// With refreshChips false, chips built before come back with their mark. Building new ones drops
// the chosen distance. A null entry, or one with a value1, otherwise leaves the display blank but
// keeps locationSections, so a distance chosen earlier still goes into later reports.
void ZLVArtSubCategoryRigthViewModel::fetchLocationSubCategoryList(bool refreshChips, const Item *entry) {
    showSections.clear();
    if (!locationSections.empty() && !refreshChips) {
        showSections = locationSections;
    } else if (entry && entry->value1.isEmpty()) {
        locationSections.clear();
        // Each pair holds a label and the same distance in metres, so "3km" goes with "3000".
        const std::vector<ZLVArtLocationModel> distances = {
            {u"1km"_s, u"1000"_s}, {u"3km"_s, u"3000"_s}, {u"5km"_s, u"5000"_s}, {u"10km"_s, u"10000"_s}};
        Section section = ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList(distances);
        QPointer<ZLVArtSubCategoryRigthViewModel> self(this);
        section->chipCallback = [self](Item &item) {
            if (self)
                self->selectDistance(item);
        };
        // The copy has to come before the move, which empties `section`. Both lists then hold the
        // same chips.
        locationSections.push_back(section);
        showSections.push_back(std::move(section));
    }
    refresh();
}

void ZLVArtSubCategoryRigthViewModel::selectDistance(Item &item) {
    for (const Section &section : locationSections) {
        for (Item &chip : section->items())
            chip.isSelected = false;
    }
    item.isSelected = true;
    // chosenCategory() is used rather than selectedItem(), which would lose a category that has no
    // sub-categories.
    report(chosenCategory(), item, selectedItem(sortSections));
}

void ZLVArtSubCategoryRigthViewModel::fetchKArtSortCategory(const Item &entry) {
    showSections.clear();
    sortSections.clear();
    refresh();
    // Later category and distance reports find the sort choice by searching this section for a
    // selected item.
    sortSections.push_back(ZLVArtCategoryWidgetViewModel::init(entry));
    report(chosenCategory(), selectedItem(locationSections), entry);
}

// Blanks only the display; the remembered sections keep their marks and still count in later
// reports.
void ZLVArtSubCategoryRigthViewModel::clearRigthWidget() {
    showSections.clear();
    refresh();
}
