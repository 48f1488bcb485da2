#pragma once

#include "sections/core/uisection/mode/blockitem.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// What the section view models built from a page block share.
struct ZLVSectionBlockCards final {
    // What every fromChild does first: nullptr for a block that cannot become a section (a missing
    // block, or one whose "typeId" is not an integer), else a new ViewModel(typeId, [templateKey,]
    // body) filled by `fill(viewModel, block)`. The view models befriend this struct for their
    // private constructors.
    template <typename ViewModel, typename Fill>
    [[nodiscard]] static std::shared_ptr<ViewModel> viewModelOf(const std::shared_ptr<const Child> &body,
                                                                Fill &&fill) {
        return make<ViewModel>(body, fill);
    }
    template <typename ViewModel, typename Fill>
    [[nodiscard]] static std::shared_ptr<ViewModel>
    viewModelOf(const QString &templateKey, const std::shared_ptr<const Child> &body, Fill &&fill) {
        return make<ViewModel>(body, fill, templateKey);
    }

    // A card with the block item's title, description, picture, jump URL, detail id and skip type;
    // a section whose cards leave one of them unset resets it.
    template <typename Item> [[nodiscard]] static Item cardOf(const BlockItem &source) {
        Item item;
        item.itemTitle = source.itemTitle;
        item.itemDesc = source.itemDesc;
        item.imgUrl = source.imgUrl;
        item.jumpUrl = source.jumpUrl;
        item.detailId = source.detailId;
        item.skipType = source.skipType;
        return item;
    }

private:
    template <typename ViewModel, typename Fill, typename... Key>
    [[nodiscard]] static std::shared_ptr<ViewModel> make(const std::shared_ptr<const Child> &body, Fill &fill,
                                                         const Key &...templateKey) {
        if (!body)
            return nullptr;
        const std::optional<std::int64_t> typeId = ZLVGlobalSectionViewModelBase::typeIdOf(*body);
        if (!typeId)
            return nullptr;
        std::shared_ptr<ViewModel> viewModel(new ViewModel(*typeId, templateKey..., body));
        fill(*viewModel, *body);
        return viewModel;
    }
};
