#pragma once

#include "sections/core/uisection/mode/zlvclarityitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobaltopvideowidgetviewmodelitem.h"

#include <QLatin1String>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;
struct Child;
struct ZLVSectionBlockCards;

// The top video window of a home tab: the short video of the block's first card, under a frame
// picture, over a background picture.
class ZLVGlobalTopVideoWidgetViewModel final
    : public ZLVGlobalSectionViewModel<ZLVGlobalTopVideoWidgetViewModelItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalTopVideoWidgetViewModel"};
    static constexpr QLatin1String kTemplateKey{"ZLVGlobalTopVideoWidgetViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none). A block without
    // cards, or whose first card has no works, gives no card: the section then shows nothing.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel>
    fromChild(std::shared_ptr<const Child> body);
    ~ZLVGlobalTopVideoWidgetViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

    // The frame drawn over the video window.
    [[nodiscard]] const QString &backgroundImg() const { return m_backgroundImg; }
    // The picture behind the whole section; empty means none.
    [[nodiscard]] const QString &hdLogoImg() const { return m_hdLogoImg; }
    [[nodiscard]] const std::vector<zlvsections::ZLVClarityItem> &clarityItems() const {
        return m_clarityItems;
    }

    // Fetches the play list of `videoId` quietly, replaces clarityItems with its addresses and
    // calls `onLoaded`. Without an answer, or with a list that cannot be read, `onLoaded` is not
    // called (the entries read before a bad one are kept). The answer is dropped when `context`
    // goes first; this view model must live as long as `context`.
    void fetchVideoPlayClarity(const QString &videoId, std::function<void()> onLoaded,
                               const QObject *context);

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalTopVideoWidgetViewModel(std::int64_t typeId, std::any body);

    QString m_backgroundImg;
    QString m_hdLogoImg;
    std::vector<zlvsections::ZLVClarityItem> m_clarityItems;
};
