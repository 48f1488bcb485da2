/*
 * Builds a recommendation strip from a page block: heading and cards first, then the member panel
 * if the block has a record for it. The panel is a separate optional value, not one of the cards,
 * so it does not count in itemCount().
 */
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/services/zlvjsontext.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

namespace {
// The record keeps name and avatar as they came: a text, null, or (from a bad server) anything.
std::optional<QString> textOf(const ZlvJson &value) {
    // Only null becomes unset and so lets the caller's default apply; an empty text is returned as
    // it is.
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // A value of another kind, such as a number, is turned into text instead of being dropped, so
    // it too keeps the default from applying.
    return ZlvJsonText::compact(value);
}
} // namespace

ZLVSectionRecommendViewModel::ZLVSectionRecommendViewModel(std::int64_t typeId, QString templateKey,
                                                           std::any body)
    : ZLVGlobalSectionViewModel(typeId, std::move(templateKey), std::move(body)) {}

ZLVSectionRecommendViewModel::~ZLVSectionRecommendViewModel() = default;

std::shared_ptr<ZLVSectionRecommendViewModel>
ZLVSectionRecommendViewModel::fromChild(const QString &templateKey, std::shared_ptr<const Child> body) {
    using ViewModel = ZLVSectionRecommendViewModel;
    return ZLVSectionBlockCards::viewModelOf<ViewModel>(
        templateKey, body, [](ViewModel &viewModel, const Child &block) {
            viewModel.setTitle(block.blockName);
            viewModel.setJumpUrl(block.jumpUrl);
            viewModel.setMoreLabel(block.moreLabel);
            for (const BlockItem &source : block.blockItems)
                viewModel.items().push_back(ZLVSectionBlockCards::cardOf<ZLVSectionRecommendItem>(source));
            const std::optional<MesPageUserInfo> &record = block.mesPageUserInfo;
            // Leaving here keeps the cards already added and the panel unset.
            if (!record)
                return;
            ZLVSectionVIPMessageItem panel;
            // These three are set to empty texts, so they hold a value even though the record
            // supplies none for them.
            panel.itemTitle = QString();
            panel.imgUrl = QString();
            panel.skipType = QString();
            panel.jumpUrl = record->noticeJumpUrl;
            // A null name shows as an empty text, whereas a null avatar below gets a default
            // picture. An avatar that arrives as "" stays empty.
            panel.babyName = textOf(record->babyName).value_or(QString());
            // The same default avatar as the session's.
            panel.userIcon = textOf(record->userIcon).value_or(ZLVUserInfoViewModel::defaultUserIcon());
            panel.isVipMessage = record->isVipMessage;
            panel.notice = record->notice;
            // Stored only when completely filled, so a panel that is present has all the fields
            // set above.
            viewModel.m_vipMessageItem = std::move(panel);
        });
}
