/*
 * Builds the section from a page block in one pass, then fills its list of play addresses later
 * from a network answer. The two steps are separate: fromChild leaves the address list empty, and
 * fetchVideoPlayClarity changes only that list, never the card or the pictures.
 */
#include "sections/core/uisection/viewmodel/zlvglobaltopvideowidgetviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/mode/zlvvideoclarity.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

using namespace Qt::StringLiterals;

ZLVGlobalTopVideoWidgetViewModel::ZLVGlobalTopVideoWidgetViewModel(std::int64_t typeId, std::any body)
    : ZLVGlobalSectionViewModel(typeId, QString(kTemplateKey), std::move(body)) {}

ZLVGlobalTopVideoWidgetViewModel::~ZLVGlobalTopVideoWidgetViewModel() = default;

std::shared_ptr<ZLVGlobalTopVideoWidgetViewModel>
ZLVGlobalTopVideoWidgetViewModel::fromChild(std::shared_ptr<const Child> body) {
    using ViewModel = ZLVGlobalTopVideoWidgetViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(body, [](ViewModel &viewModel, const Child &block) {
        viewModel.setTitle(block.blockName);
        viewModel.setMoreLabel(block.moreLabel);
        viewModel.m_hdLogoImg = block.hdLogoImg;
        viewModel.m_backgroundImg = block.backgroundImg;
        // The order of the tests matters, since front() may not be called on an empty list. Title,
        // "more" label and both pictures are already set by now, so they remain even when no card
        // is added.
        if (block.blockItems.empty() || block.blockItems.front().actWorkRspDTOList.empty())
            return;
        const BlockItem &card = block.blockItems.front();
        const ActWorkRspDtoListElement &work = card.actWorkRspDTOList.front();
        // The card mixes two sources: id, title and address come from the work, the skip type from
        // the block item that holds it.
        ZLVGlobalTopVideoWidgetViewModelItem item;
        item.id = work.resourceId;
        item.itemTitle = work.title;
        item.imgUrl = work.resourceUrl;
        item.skipType = card.skipType;
        viewModel.items().push_back(std::move(item));
    });
}

void ZLVGlobalTopVideoWidgetViewModel::fetchVideoPlayClarity(const QString &videoId,
                                                             std::function<void()> onLoaded,
                                                             const QObject *context) {
    const ZlvJson params{{"videoId", videoId.toStdString()}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/aly/getPlayAddressList"_s, params, context,
        [this, onLoaded = std::move(onLoaded)](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            // The envelope's result code is not examined: the list is what counts.
            const auto &body = response->envelopeBody();
            if (!body.is_object())
                return;
            if (!body.contains("playInfo") || !body["playInfo"].is_array())
                return;
            // Cleared only once a play list has arrived, so an answer that is missing or has no
            // "playInfo" array leaves the previous addresses in place.
            m_clarityItems.clear();
            for (const auto &entry : body["playInfo"]) {
                const std::optional<zlvsections::ZlvVideoClarity> clarity =
                    zlvsections::ZlvVideoClarity::fromJson(entry);
                // With three entries of which the second is unreadable, the list ends with one
                // address and the callback is skipped.
                if (!clarity)
                    return;
                m_clarityItems.push_back({clarity->playURL});
            }
            if (onLoaded)
                onLoaded();
        },
        ZLVRequestOptions{.headers = std::nullopt, .showLoading = false});
}
