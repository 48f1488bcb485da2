#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodelitem.h"
#include "sections/core/uisection/viewmodel/zlvbaseviewmodel.h"

#include <QString>
#include <cstdint>
#include <optional>

// What one organisation search asks for; nothing of an earlier search is carried over.
struct ZLVArtOrgSearchArguments {
    std::optional<ZLVArtCategoryWidgetViewModelItem> allCategoryItem;
    std::optional<QString> categoryFirst;
    std::optional<ZLVArtCategoryWidgetViewModelItem> locationItem;
    std::optional<QString> searchText;
    std::optional<ZLVArtCategoryWidgetViewModelItem> sortItem;
};

// The results of the art organisation search: one organisation grid, or nothing.
class ZLVArtTrainingSearchGridViewModel final : public ZLVBaseViewModel {
    Q_OBJECT
public:
    explicit ZLVArtTrainingSearchGridViewModel(QObject *parent = nullptr);
    ~ZLVArtTrainingSearchGridViewModel() override;

    // Results come only from fetchkArtOrgSearch.
    void excuteInit(const std::optional<ZlvJson> &parmas = std::nullopt) override;

    // Searches the city's organisations (first page only). The results are replaced when a
    // readable answer of the latest search arrives; anything else keeps them.
    void fetchkArtOrgSearch(const ZLVArtOrgSearchArguments &arguments);

    // The request's parameters, in the order the service takes them.
    [[nodiscard]] static ZlvJson searchParameters(const ZLVArtOrgSearchArguments &arguments);

private:
    std::uint64_t m_search = 0;
};
