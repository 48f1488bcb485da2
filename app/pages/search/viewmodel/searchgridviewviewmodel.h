#pragma once

#include "app/pages/search/model/searchgridviewrelationitem.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QPointer>
#include <vector>

class QWidget;
class ZLVSearchViewModel;

// The two card grids below the programme cards: the related videos of the current search result
// and the recommendations, asked for once when the model is made.
class SearchGridViewViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr const char *kRecommendPath = "/search/global/recommend";
    static constexpr int kColumns = 3;
    static constexpr int kCardHeight = 180;
    static constexpr int kRowSpacing = 5;

    // Builds the related cards from `searchViewModel`'s result, follows its later results, and
    // sends the recommendation request.
    explicit SearchGridViewViewModel(ZLVSearchViewModel *searchViewModel, QObject *parent = nullptr);
    ~SearchGridViewViewModel() override;

    [[nodiscard]] const std::vector<SearchGridViewRelationItem> &relationItems() const {
        return m_relationItems;
    }
    [[nodiscard]] const std::vector<SearchGridViewRelationItem> &likeItems() const { return m_likeItems; }
    // ceil(related / 3) × 180 + 20.
    [[nodiscard]] double relationHeight() const { return m_relationHeight; }
    // ceil(recommended / 3) × 180.
    [[nodiscard]] double likeHeight() const { return m_likeHeight; }

    void clickRelationPlay(QWidget *context, int index) const;
    void clickLikePlay(QWidget *context, int index) const;

    // The recommendations an answer's data holds ("body", then its "data" text decoded as an
    // array of records); nothing when any step fails.
    [[nodiscard]] static std::optional<std::vector<SearchGridViewRelationItem>>
    recommendationsOf(const ZlvJson &data);
    [[nodiscard]] static int rowsFor(std::size_t cards);
    // The height of a grid of that many cards, the spacing between its rows included.
    [[nodiscard]] static double gridHeight(std::size_t cards);

private:
    void buildRelationItems();
    void requestRecommendations();
    static void _excutePlay(QWidget *context, const std::optional<QString> &skipType, const QString &itemId);

    QPointer<ZLVSearchViewModel> m_searchViewModel;
    std::vector<SearchGridViewRelationItem> m_relationItems;
    std::vector<SearchGridViewRelationItem> m_likeItems;
    double m_relationHeight = 0;
    double m_likeHeight = 0;
};
