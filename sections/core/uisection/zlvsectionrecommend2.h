#pragma once

#include "sections/core/uisection/zlvsectionrecommendbase.h"

#include <QLatin1String>

class ZlvElidedLabel;
class ZlvNetworkImage;

// The member tab's recommendations ("APP_MES_RECOMMEND"): the member panel in a box 200 wide in
// front of the strip (the box stays empty without a panel record); descriptions on one line.
class ZLVSectionRecommend2 final : public ZLVSectionRecommendBase {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionRecommend2"};
    static constexpr int kPanelBoxWidth = 200;

    explicit ZLVSectionRecommend2(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel,
                                  QWidget *parent = nullptr);
    ~ZLVSectionRecommend2() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

    [[nodiscard]] QWidget *panelBox() const { return m_panelBox; }
    // Null without a panel record.
    [[nodiscard]] ZlvNetworkImage *avatar() const { return m_avatar; }
    [[nodiscard]] ZlvElidedLabel *nameLabel() const { return m_name; }
    [[nodiscard]] ZlvElidedLabel *messageLabel() const { return m_message; }
    [[nodiscard]] ZlvNetworkImage *notice() const { return m_notice; }

private:
    [[nodiscard]] QWidget *buildVipUserContainer();

    QWidget *m_panelBox;
    ZlvNetworkImage *m_avatar = nullptr;
    ZlvElidedLabel *m_name = nullptr;
    ZlvElidedLabel *m_message = nullptr;
    ZlvNetworkImage *m_notice = nullptr;
};
