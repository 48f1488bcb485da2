#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <QString>
#include <memory>
#include <optional>

class ZlvNetworkImage;
class ZLVGlobalSectionAdViewModel;

// One advertising picture, the first item's, with rounded corners. A tap opens a registered page
// of the program when the advert names one, otherwise the item like a programme card. An advert
// without items shows nothing.
class ZLVGlobalSectionAd final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionAd"};

    explicit ZLVGlobalSectionAd(std::shared_ptr<ZLVGlobalSectionAdViewModel> viewModel,
                                QWidget *parent = nullptr);
    ~ZLVGlobalSectionAd() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    void rebuild() override;

    // Null for an advert without items.
    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }

    // The route an advert target names: the path of the target read as a URI, without its first
    // character and with every "fl/" removed; none for an empty target, one that starts with
    // "http", one that does not read as a URI or one whose path is empty.
    [[nodiscard]] static std::optional<QString> routeNameOf(const QString &target);

private:
    void open();

    std::shared_ptr<ZLVGlobalSectionAdViewModel> m_viewModel;
    ZlvNetworkImage *m_picture = nullptr;
};
