/*
 * Builds blocks of filter chips from one ready chip, from a list of distances or from a category
 * record with its subcategories, and passes a pressed chip on to the owner. Each builder first
 * stores its source in the body and then fills items(), where every chip made from a record also
 * carries a copy of that record. Pressing a chip changes no selection flag here; that is left to
 * the callback.
 */
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"

#include "sections/core/uisection/mode/art/zlvartlocationmodel.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"

using namespace Qt::StringLiterals;

ZLVArtCategoryWidgetViewModel::ZLVArtCategoryWidgetViewModel(std::any body)
    : ZLVGlobalSectionViewModel(0, QString(kTemplateKey), std::move(body)) {}

ZLVArtCategoryWidgetViewModel::~ZLVArtCategoryWidgetViewModel() = default;

std::shared_ptr<ZLVArtCategoryWidgetViewModel>
ZLVArtCategoryWidgetViewModel::init(const ZLVArtCategoryWidgetViewModelItem &item) {
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<ZLVArtCategoryWidgetViewModel> viewModel(new ZLVArtCategoryWidgetViewModel(item));
    viewModel->items().push_back(item);
    return viewModel;
}

std::shared_ptr<ZLVArtCategoryWidgetViewModel> ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList(
    const std::vector<ZLVArtLocationModel> &locations) {
    std::shared_ptr<ZLVArtCategoryWidgetViewModel> viewModel(new ZLVArtCategoryWidgetViewModel(locations));
    viewModel->setTitle(u"附近"_s);
    // The id serves as both description and value1, and value2 and value3 stay unset.
    for (const ZLVArtLocationModel &location : locations)
        viewModel->items().emplace_back(location.id, QString(), false, location, location.name, location.id);
    return viewModel;
}

std::shared_ptr<ZLVArtCategoryWidgetViewModel>
ZLVArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(const ZlvArtSubCategoryListModel &record,
                                                            std::int64_t categoryFirst) {
    std::shared_ptr<ZLVArtCategoryWidgetViewModel> viewModel(new ZLVArtCategoryWidgetViewModel(record));
    viewModel->setTitle(record.shortName);
    // The three values run from the outermost level inwards: categoryFirst 3, record id 12 and
    // entry id 45 give "3", "12" and "45".
    for (const ZlvArtSubCategoryListModel &entry : record.subCategoryList) {
        viewModel->items().emplace_back(entry.shortName, entry.typeIcon, false, entry, entry.shortName,
                                        QString::number(categoryFirst), QString::number(record.id),
                                        QString::number(entry.id));
    }
    return viewModel;
}

void ZLVArtCategoryWidgetViewModel::clickCategoryItem(ZLVArtCategoryWidgetViewModelItem &item) {
    if (chipCallback)
        chipCallback(item);
}
