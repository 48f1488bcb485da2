#pragma once

#include "app/pages/filterpage/model/videoitem.h"
#include "app/pages/filterpage/model/videolabelviewitem.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct ZlvVideoLables;

// The label filter page's model: the label tree of the second API base with the fixed sort
// entries, the start selection named by the page's start key, one chosen label and one sort
// order, and the album cards of that choice, 60 a page.
//
// Requests are numbered: an answer to a superseded selection is dropped, only one "load more"
// runs at a time, and the page number moves on only when its page has arrived, so a page that
// failed is asked for again rather than skipped.
class VideoLabelViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    static constexpr int kPageSize = 60;

    // Requests the label tree at once; `startLabel` "" counts as "all".
    explicit VideoLabelViewModel(const QString &startLabel, QObject *parent = nullptr);
    ~VideoLabelViewModel() override;

    [[nodiscard]] const VideoLabelViewItemList &labelItems() const { return m_labelItems; }
    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    [[nodiscard]] const VideoLabelViewItemList &selectedItems() const { return m_selectedItems; }
    [[nodiscard]] const std::vector<VideoItem> &videoItems() const { return m_videoItems; }
    [[nodiscard]] const QString &order() const { return m_order; }
    // The last page that arrived (0 the first).
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] const QString &labelText() const { return m_labelText; }
    // Changes whenever the cards are cleared, so a view can tell an append from a new list.
    [[nodiscard]] std::uint64_t cardsGeneration() const { return m_cardsGeneration; }

    // Selects `item` (see _internalClickItem); a node that is not clickable changes nothing.
    void clickItem(const VideoLabelViewItemPtr &item, bool isNotUpdateDatas = false);
    // Asks for the next page when the last one was not empty and none is on its way.
    void loadMoreDatas();
    // The sort name and the chosen label's name joined by ".", for the page's floating bar.
    [[nodiscard]] QString selectedLabelValue() const;
    // Requests the current page of cards for `label`, superseding every earlier request.
    void fetchLabelSearchDatas(const QString &label);

    // The first node of `items` (depth first, a node before its children) whose label is `value`.
    [[nodiscard]] static VideoLabelViewItemPtr itemWithValue(const QString &value,
                                                             const VideoLabelViewItemList &items);
    [[nodiscard]] static std::optional<VideoLabelViewItemList>
    labelVideoItems(const std::optional<std::vector<ZlvVideoLables>> &labels);
    // `url` followed by "?" and the parameters as key=value joined by "&", in the map's order.
    // Values are written as query components, so a label holding "&", "#" or "=" stays one value.
    [[nodiscard]] static QString _getRequestUrl(const ZlvJson &params, const QString &url);
    // The label text of a start key; nothing for a key outside the table.
    [[nodiscard]] static std::optional<QString> startLabelText(const QString &startLabel);

private:
    void _initRequestDatas(const QString &startLabel);
    // On a pool thread: the label groups of the tree's answer; nothing when it does not read.
    [[nodiscard]] static std::optional<VideoLabelViewItemList> readLabelGroups(const ZlvJson &data);
    void handleLabels(std::optional<VideoLabelViewItemList> groups, const QString &startLabel);
    void _internalClickItem(const VideoLabelViewItemList &items, const VideoLabelViewItemPtr &item,
                            const VideoLabelViewItemPtr &fatherItem);
    void _cancelAllNodes(const VideoLabelViewItemList &items);
    void _addSortLabel();
    // Sends page `page` of `label` for the current selection.
    void requestPage(const QString &label, int page);
    // `cards` are the page's cards, read off the UI loop; nothing when they did not read.
    void handlePage(std::optional<std::vector<VideoItem>> cards, std::uint64_t selection, int page);

    VideoLabelViewItemList m_labelItems;
    bool m_hasMore = false;
    VideoLabelViewItemList m_selectedItems;
    std::vector<VideoItem> m_videoItems;
    QString m_order = QStringLiteral("playCount");
    int m_page = 0;
    QString m_labelText;

    // The label text the current selection's first page was asked with; later pages use it too.
    QString m_pageLabel;
    std::uint64_t m_selection = 0;
    bool m_loadingMore = false;
    std::uint64_t m_cardsGeneration = 0;
};
