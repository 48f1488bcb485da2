#pragma once

#include "platform/core/zlvchangenotifier.h"

#include <cstdint>
#include <memory>

class ZLVGlobalSectionMallActivityAreaViewModel;
class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVMallBannerViewModel;

// One goods category of the mall: the category page's sections (the banner), its sub-categories
// (the icons) and its goods, loaded once in a chain of three requests, each sent when the one
// before has been handled. A request without an answer, or an answer that cannot be read, ends the
// chain where it stands.
class ZLVMallHomeOtherViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // Starts the chain.
    explicit ZLVMallHomeOtherViewModel(std::int64_t cateId, QObject *parent = nullptr);
    ~ZLVMallHomeOtherViewModel() override;

    [[nodiscard]] std::int64_t cateId() const { return m_cateId; }
    // Null until the sections came and there was at least one.
    [[nodiscard]] const std::shared_ptr<ZLVMallBannerViewModel> &bannerViewModel() const {
        return m_bannerViewModel;
    }
    // Null until the sub-categories came (then set, an empty list included).
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionMallActivityAreaViewModel> &
    categoryViewModel() const {
        return m_categoryViewModel;
    }
    // Null until the goods came (then set, an empty list included).
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &goodsViewModel() const {
        return m_goodsViewModel;
    }

private:
    void _fetchSectionList();
    void _fetchCategoryList();
    void _fetchSelectVipGoodsList();

    std::int64_t m_cateId;
    std::shared_ptr<ZLVMallBannerViewModel> m_bannerViewModel;
    std::shared_ptr<ZLVGlobalSectionMallActivityAreaViewModel> m_categoryViewModel;
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_goodsViewModel;
};
