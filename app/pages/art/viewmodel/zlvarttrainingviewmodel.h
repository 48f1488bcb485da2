#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvbaseviewmodel.h"

#include <QString>
#include <cstdint>
#include <optional>

// The art tab's sections for one city, loaded as a chain: banner, the category grid (the first
// five categories) and list (the rest), the recommendation tabs, and the organisation grid of the
// chosen tab. A tab choice replaces only the grid.
class ZLVArtTrainingViewModel final : public ZLVBaseViewModel {
    Q_OBJECT
public:
    // Categories that go into the icon grid; the rest form the list.
    static constexpr std::size_t kGridCategories = 5;

    explicit ZLVArtTrainingViewModel(std::optional<QString> cityCode, QObject *parent = nullptr);
    ~ZLVArtTrainingViewModel() override;

    [[nodiscard]] const std::optional<QString> &cityCode() const { return m_cityCode; }
    [[nodiscard]] ZLVSectionList &items() override { return m_sections; }

    // Empties the sections and loads them again; a text "cityCode" of `parmas` replaces the city.
    // Answers of an earlier load that arrive later are dropped.
    void excuteInit(const std::optional<ZlvJson> &parmas = std::nullopt) override;

private:
    void fetchBanner(std::uint64_t load);
    void _fetchOrgCategoryList(std::uint64_t load);
    void _fetchRecommendTitle(std::uint64_t load);
    // The organisation grid for a sort order; only the latest request's answer is shown.
    void _fetchRecommendList(std::uint64_t load, std::int64_t order);
    void removeObjectFromName(const QString &kindTag);

    std::optional<QString> m_cityCode;
    ZLVSectionList m_sections;
    // One per excuteInit, and one per recommendation request.
    std::uint64_t m_load = 0;
    std::uint64_t m_recommendRequest = 0;
};
