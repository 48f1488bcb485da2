/*
 * Supplies the related and the recommended cards with the height of each grid, and starts playback
 * for a tapped card. Related cards are rebuilt from the search view model's result at construction
 * and at each of its notifications; recommended cards come from a request the constructor sends.
 * Each list's height is computed right after the list changes and before listeners are told, so
 * they find the two in agreement.
 */
#include "app/pages/search/viewmodel/searchgridviewviewmodel.h"

#include "app/pages/search/model/zlvsearchrecommendmodel.h"
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/json/zlvjsonreader.h"
#include "routes/zlvmethodchannel.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

SearchGridViewViewModel::SearchGridViewViewModel(ZLVSearchViewModel *searchViewModel, QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_searchViewModel(searchViewModel) {
    // Fills the list from a result that is already there. No notification is needed, as nobody can
    // listen before the constructor ends.
    buildRelationItems();
    if (m_searchViewModel) {
        m_searchViewModel->addListener(this, [this] {
            buildRelationItems();
            notifyListeners();
        });
    }
    requestRecommendations();
}

SearchGridViewViewModel::~SearchGridViewViewModel() = default;

// Rounds up, so a part-filled row counts as a whole one: with 4 columns, 5 cards would give (5 +
// 3) / 4 = 2 rows. No cards give 0 rows.
int SearchGridViewViewModel::rowsFor(std::size_t cards) {
    return int((cards + kColumns - 1) / kColumns);
}

// Spacing lies only between rows, so 3 rows have 2 gaps. The max() keeps 0 rows from counting as
// -1 gaps and giving a negative height.
double SearchGridViewViewModel::gridHeight(std::size_t cards) {
    const int rows = rowsFor(cards);
    return rows * kCardHeight + std::max(rows - 1, 0) * kRowSpacing;
}

// The old cards go first, so without a result the list is empty and the height is just the 20
// extra pixels.
void SearchGridViewViewModel::buildRelationItems() {
    m_relationItems.clear();
    if (m_searchViewModel && m_searchViewModel->searchModel()) {
        for (const Video &video : m_searchViewModel->searchModel()->videos)
            m_relationItems.push_back(SearchGridViewRelationItem::fromVideo(video));
    }
    m_relationHeight = gridHeight(m_relationItems.size()) + 20;
}

void SearchGridViewViewModel::requestRecommendations() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        QString::fromLatin1(kRecommendPath), ZlvJson{{"searchType", "program"}}, this,
        [this](std::optional<ZLVResponse> response) {
            // Without a response the list and its height stay as they were, and listeners are not
            // told.
            if (!response)
                return;
            std::optional<std::vector<SearchGridViewRelationItem>> cards = recommendationsOf(response->data);
            if (!cards) {
                qInfo().noquote() << u"推荐数据无法读取"_s;
                return;
            }
            for (SearchGridViewRelationItem &card : *cards)
                m_likeItems.push_back(std::move(card));
            m_likeHeight = gridHeight(m_likeItems.size());
            notifyListeners();
        });
}

// Unpacks two layers: "body" is looked up in the JSON, and its "data" is a text that holds JSON
// itself. A failure at any step gives nullopt, whereas a readable list without records gives an
// empty vector.
std::optional<std::vector<SearchGridViewRelationItem>>
SearchGridViewViewModel::recommendationsOf(const ZlvJson &data) {
    if (!data.is_object())
        return std::nullopt;
    const auto body = data.find("body");
    if (body == data.end())
        return std::nullopt;
    const std::optional<QString> text = ZlvJsonReader::optionalText(*body, "data");
    if (!text)
        return std::nullopt;
    const std::optional<std::vector<ZlvSearchRecommendModel>> records =
        ZlvSearchRecommendModel::listFromDataText(*text);
    if (!records)
        return std::nullopt;
    std::vector<SearchGridViewRelationItem> cards;
    cards.reserve(records->size());
    for (const ZlvSearchRecommendModel &record : *records)
        cards.push_back(SearchGridViewRelationItem::fromRecommend(record));
    return cards;
}

void SearchGridViewViewModel::clickRelationPlay(QWidget *context, int index) const {
    // The index was fixed when the card was made and the list may have been rebuilt since, so it
    // is checked against the present one.
    if (index < 0 || std::size_t(index) >= m_relationItems.size())
        return;
    const SearchGridViewRelationItem &item = m_relationItems[std::size_t(index)];
    _excutePlay(context, item.skipType, item.itemId);
}

void SearchGridViewViewModel::clickLikePlay(QWidget *context, int index) const {
    if (index < 0 || std::size_t(index) >= m_likeItems.size())
        return;
    const SearchGridViewRelationItem &item = m_likeItems[std::size_t(index)];
    _excutePlay(context, item.skipType, item.itemId);
}

// Both kinds of card end here; a missing skipType is passed on as an empty string.
void SearchGridViewViewModel::_excutePlay(QWidget *context, const std::optional<QString> &skipType,
                                          const QString &itemId) {
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(context, itemId, QString(),
                                                                  skipType.value_or(QString()));
}
