#pragma once

#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodelitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ZLVArtLocationModel;
struct ZlvArtSubCategoryListModel;

// A titled block of chips in the art filter panel. Selection is the owner's: a pressed chip is
// handed to chipCallback, which decides what is selected.
class ZLVArtCategoryWidgetViewModel final
    : public ZLVGlobalSectionViewModel<ZLVArtCategoryWidgetViewModelItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVArtCategoryWidgetViewModel"};
    static constexpr QLatin1String kTemplateKey{"ZLVArtCategoryWidgetViewModel"};

    // `item` alone, without a title; the body is a copy of it.
    [[nodiscard]] static std::shared_ptr<ZLVArtCategoryWidgetViewModel>
    init(const ZLVArtCategoryWidgetViewModelItem &item);
    // "附近" with one chip per distance.
    [[nodiscard]] static std::shared_ptr<ZLVArtCategoryWidgetViewModel>
    buildWithArtLocationModelList(const std::vector<ZLVArtLocationModel> &locations);
    // Titled with the record's shortName, one chip per entry of its subCategoryList;
    // `categoryFirst` is the id of the first-level category the record belongs to.
    [[nodiscard]] static std::shared_ptr<ZLVArtCategoryWidgetViewModel>
    buildWithArtSubCategoryModel(const ZlvArtSubCategoryListModel &record, std::int64_t categoryFirst);
    ~ZLVArtCategoryWidgetViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

    // Hands `item` to chipCallback; nothing when it is unset.
    void clickCategoryItem(ZLVArtCategoryWidgetViewModelItem &item);

    // Set by the owner; unset at construction.
    std::function<void(ZLVArtCategoryWidgetViewModelItem &item)> chipCallback;

private:
    explicit ZLVArtCategoryWidgetViewModel(std::any body);
};
