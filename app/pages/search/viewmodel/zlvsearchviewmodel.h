#pragma once

#include "app/pages/search/model/searchmodel.h"
#include "platform/core/zlvchangenotifier.h"

#include <QString>
#include <cstdint>
#include <optional>

// The search page's model: sends "/search/global/search" and keeps the last readable result.
// Searches are numbered: the answer to a search that a newer one superseded is dropped.
class ZLVSearchViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr const char *kSearchPath = "/search/global/search";

    // Starts the search for `searchText` at once.
    explicit ZLVSearchViewModel(const QString &searchText, QObject *parent = nullptr);
    ~ZLVSearchViewModel() override;

    // Absent until the first readable answer; each later readable answer replaces it.
    [[nodiscard]] const std::optional<SearchModel> &searchModel() const { return m_searchModel; }

    // {"content": the text as it is, "sortOrder": 0, "searchType": "program"}.
    void excuteSearch(const QString &content);
    // The result an answer's data holds: "body", its "result" array, the first element's "data"
    // text, trimmed and decoded (SearchModel::fromDataText). Nothing when any step fails.
    [[nodiscard]] static std::optional<SearchModel> resultOf(const ZlvJson &data);

private:
    std::optional<SearchModel> m_searchModel;
    std::uint64_t m_search = 0;
};
