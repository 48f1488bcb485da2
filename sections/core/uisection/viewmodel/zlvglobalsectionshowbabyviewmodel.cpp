/*
 * Flattens the works found in a block's cards into one strip of baby-show items. The cards serve
 * only as containers: each work supplies its own text, picture, user and like count, and nothing
 * else of the card is read. ZLVSectionBlockCards creates the view model and runs the filler that
 * does this.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionshowbabyviewmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

ZLVGlobalSectionShowBabyViewModel::ZLVGlobalSectionShowBabyViewModel(std::int64_t typeId, QString templateKey,
                                                                     std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVGlobalSectionShowBabyViewModel::~ZLVGlobalSectionShowBabyViewModel() = default;

std::shared_ptr<ZLVGlobalSectionShowBabyViewModel>
ZLVGlobalSectionShowBabyViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVGlobalSectionShowBabyViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(
        templateKey, body, [](ViewModel &viewModel, const Child &block) {
            // Leaving before setTitle is what keeps a block without cards untitled.
            if (block.blockItems.empty())
                return;
            viewModel.setTitle(block.blockName);
            for (const BlockItem &card : block.blockItems) {
                // Two cards with three and two works give five items. A card without works adds
                // none, though the title is set even if all cards are like that.
                for (const ActWorkRspDtoListElement &work : card.actWorkRspDTOList) {
                    BabyShowItem item;
                    // A missing, null or non-integer count shows 0.
                    item.likes = ZlvJsonReader::isInteger(work.likes) ? work.likes.get<std::int64_t>() : 0;
                    item.userName = work.userName;
                    item.userIcon = work.userIcon;
                    item.itemTitle = work.content;
                    item.imgUrl = work.resourceUrl;
                    item.detailId = work.resourceId;
                    // Every item gets the same kind, whatever its work contains.
                    item.skipType = QString(BabyShowItem::kSkipType);
                    viewModel.items().push_back(std::move(item));
                }
            }
        });
}
