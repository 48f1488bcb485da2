/*
 * Loads the label tree, keeps what is chosen in it and collects the cards of that choice page by
 * page. The constructor asks for the tree; its records are read on a pool thread, then
 * handleLabels adds the sort row, requests the start label's cards and marks the start node. Later
 * taps go through clickItem, which resets page and cards before asking for a first page;
 * loadMoreDatas asks for the following ones. Card answers carry the selection number they were
 * asked under, and handlePage drops those that m_selection has passed.
 */
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"

#include "app/pages/filterpage/model/zlvlablesearchmodel.h"
#include "app/pages/filterpage/model/zlvvideolables.h"
#include "network/core/netenvmanager.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/json/zlvrecordlist.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvurlencoding.h"

#include <QDebug>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString kLabelsPath = u"/api/v1/video/labels"_s;
const QString kCardsPath = u"/api/v1/layout/albumcards/bylabel"_s;

void consoleLine(const QString &line) {
    qInfo().noquote() << line;
}

VideoLabelViewItemPtr node(const QString &value, const QString &name, const QString &label) {
    auto item = std::make_shared<VideoLabelViewItem>();
    item->value = value;
    item->name = name;
    item->label = label;
    return item;
}

// The empty value sets a sort entry apart: _internalClickItem then takes its sortKey as the order
// instead of adding the entry to the chosen labels.
VideoLabelViewItemPtr sortEntry(const QString &name, const QString &sortKey, bool selected, bool clickable) {
    VideoLabelViewItemPtr item = node(QString(), name, name);
    item->sortKey = sortKey;
    item->isSelected = selected;
    item->isClickable = clickable;
    return item;
}

// On a pool thread: the answer's console line, then its cards as the page shows them.
std::optional<std::vector<VideoItem>> readPage(const ZlvJson &data) {
    consoleLine(u"返回的数据是："_s + ZlvJsonText::compact(data));
    const std::optional<std::vector<ZlvLableSearchModel>> cards =
        zlvReadRecordList<ZlvLableSearchModel>(data);
    // Unreadable data gives nothing, not an empty list, because handlePage takes an empty list as
    // the end of the cards.
    if (!cards)
        return std::nullopt;
    std::vector<VideoItem> items;
    items.reserve(cards->size());
    for (const ZlvLableSearchModel &card : *cards)
        items.push_back(VideoItem::fromModel(card));
    return items;
}

bool contains(const VideoLabelViewItemList &items, const VideoLabelViewItemPtr &item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}
} // namespace

VideoLabelViewModel::VideoLabelViewModel(const QString &startLabel, QObject *parent)
    : ZlvChangeNotifier(parent) {
    _initRequestDatas(startLabel);
}

VideoLabelViewModel::~VideoLabelViewModel() = default;

std::optional<QString> VideoLabelViewModel::startLabelText(const QString &startLabel) {
    static const std::array<std::pair<const char16_t *, const char16_t *>, 11> table = {{
        {u"all", u"全部"},
        {u"quarterly", u"季播"},
        {u"weekly", u"周播"},
        {u"cartoon", u"动漫"},
        {u"knowledge", u"知识"},
        {u"knowledgeStory", u"知识,故事"},
        {u"knowledgeNurseryrhymes", u"知识,儿歌"},
        {u"knowledgeParenting", u"知识,育儿"},
        {u"knowledgeEncyclopedia", u"知识,百科"},
        {u"knowledgeChinesestudies", u"知识,国学"},
        {u"knowledgeAestheticEducation", u"知识,美育"},
    }};
    const QString key = startLabel.isEmpty() ? u"all"_s : startLabel;
    for (const auto &[name, text] : table) {
        if (key == QStringView(name))
            return QString::fromUtf16(text);
    }
    return std::nullopt;
}

void VideoLabelViewModel::_initRequestDatas(const QString &startLabel) {
    m_labelItems.clear();
    m_videoItems.clear();
    ++m_cardsGeneration;
    const QString url = _getRequestUrl(ZlvJson{{"type", "album"}}, NetEnvManager::getUrlByPath(kLabelsPath));
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        url, std::nullopt, this, [this, startLabel](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            // A tree may hold very many labels: its
            // records are made off the UI loop.
            ZlvBackgroundWork::run(
                this, [data = std::move(response->data)] { return readLabelGroups(data); },
                [this, startLabel](std::optional<VideoLabelViewItemList> groups) {
                    handleLabels(std::move(groups), startLabel);
                });
        });
}

// Static and working on the answer alone, so that the pool thread touches no member of the model.
std::optional<VideoLabelViewItemList> VideoLabelViewModel::readLabelGroups(const ZlvJson &data) {
    return labelVideoItems(zlvReadRecordList<ZlvVideoLables>(data));
}

void VideoLabelViewModel::handleLabels(std::optional<VideoLabelViewItemList> groups,
                                       const QString &startLabel) {
    if (!groups) {
        consoleLine(u"标签数据无法读取"_s);
        return;
    }
    VideoLabelViewItemPtr all = node(u"全部"_s, u"全部"_s, u"全部"_s);
    all->children = std::move(*groups);
    all->isExpanded = true;
    m_labelItems = {all};
    // The sort row has to stay last: selectedLabelValue finds it with m_labelItems.back().
    _addSortLabel();

    // Without label groups there is nothing to choose and nothing to ask for; the sort row shows.
    if (all->children->empty()) {
        notifyListeners();
        return;
    }
    VideoLabelViewItemPtr candidate = all->children->front();
    if (const std::optional<QString> text = startLabelText(startLabel)) {
        // The cards are asked for with the start text itself, even if the tree has no such node.
        // The click below therefore passes true: it only marks the node and sends no second
        // request. For "all" the text is "全部", which matches the root before its groups are
        // searched.
        fetchLabelSearchDatas(*text);
        if (VideoLabelViewItemPtr found = itemWithValue(*text, m_labelItems))
            candidate = found;
    }
    clickItem(candidate, true);
    // The tree shows as soon as it is built, also when the start node ("全部") takes no tap.
    if (!candidate->isClickable)
        notifyListeners();
}

void VideoLabelViewModel::_addSortLabel() {
    VideoLabelViewItemPtr root = node(QString(), u"排序方式"_s, u"排序方式"_s);
    root->sortKey = u"playCount"_s;
    // The first entry is the row's caption and takes no tap. The entry marked as selected has the
    // same key as m_order's initial "playCount", so the row and the first request agree.
    root->children = VideoLabelViewItemList{
        sortEntry(u"排序方式"_s, u"playCount"_s, false, false),
        sortEntry(u"最多播放量"_s, u"playCount"_s, true, true),
        sortEntry(u"最新上线"_s, u"createTime"_s, false, true),
    };
    m_labelItems.push_back(root);
}

std::optional<VideoLabelViewItemList>
VideoLabelViewModel::labelVideoItems(const std::optional<std::vector<ZlvVideoLables>> &labels) {
    // Nothing in gives nothing out: a record without a child list keeps its children unset, while
    // an empty list stays an empty list. At the top level nothing means that the answer did not
    // read.
    if (!labels)
        return std::nullopt;
    VideoLabelViewItemList items;
    items.reserve(labels->size());
    for (const ZlvVideoLables &record : *labels) {
        VideoLabelViewItemPtr item = node(record.label, record.name, record.label);
        item->children = labelVideoItems(record.children);
        item->isClickable = true;
        items.push_back(std::move(item));
    }
    return items;
}

VideoLabelViewItemPtr VideoLabelViewModel::itemWithValue(const QString &value,
                                                         const VideoLabelViewItemList &items) {
    for (const VideoLabelViewItemPtr &item : items) {
        if (item->label == value)
            return item;
        if (item->hasChildren()) {
            if (VideoLabelViewItemPtr found = itemWithValue(value, *item->children))
                return found;
        }
    }
    return nullptr;
}

void VideoLabelViewModel::clickItem(const VideoLabelViewItemPtr &item, bool isNotUpdateDatas) {
    if (!item || !item->isClickable)
        return;
    _internalClickItem(m_labelItems, item, nullptr);

    QStringList chosen;
    for (const VideoLabelViewItemPtr &selected : m_selectedItems)
        chosen << selected->name;
    consoleLine(u"选中的标签：["_s + chosen.join(u", "_s) + u"] 排序："_s + m_order);

    // Page, cards and label text are reset before the fetch, which requests m_page as it stands:
    // left at 3, the new choice would start with its fourth page.
    m_page = 0;
    m_videoItems.clear();
    ++m_cardsGeneration;
    m_labelText.clear();
    // Each value is written with a comma before it: one chosen label "动漫" gives ",动漫", and no
    // choice gives an empty text.
    for (const VideoLabelViewItemPtr &selected : m_selectedItems)
        m_labelText += u',' + selected->value;
    if (!isNotUpdateDatas)
        fetchLabelSearchDatas(m_labelText);
    notifyListeners();
}

// Finds the row that holds `item` and changes only that row, what lies below it and the owner's
// marks, so a new sort order leaves the chosen labels alone. Take a group B, not the first of its
// row, with the leaves B1 and B2: a tap on B chooses B1; a tap on B2 then clears B's row, which
// takes B1 out of m_selectedItems, and adds B2.
void VideoLabelViewModel::_internalClickItem(const VideoLabelViewItemList &items,
                                             const VideoLabelViewItemPtr &item,
                                             const VideoLabelViewItemPtr &fatherItem) {
    if (!contains(items, item)) {
        for (const VideoLabelViewItemPtr &owner : items) {
            if (owner->children)
                _internalClickItem(*owner->children, item, owner);
        }
        return;
    }
    _cancelAllNodes(items);
    item->isSelected = true;
    item->isExpanded = true;
    if (fatherItem) {
        fatherItem->isSelected = true;
        fatherItem->isExpanded = true;
    }
    if (item->hasChildren()) {
        item->children->front()->isSelected = true;
        item->children->front()->isExpanded = true;
    }
    // The first entry of a row clears the row and everything below it, and chooses nothing.
    if (items.front() == item)
        return;
    if (item->value.isEmpty()) {
        if (item->sortKey)
            m_order = *item->sortKey;
        return;
    }
    m_selectedItems.push_back(item->hasChildren() ? item->children->front() : item);
}

// Goes down the whole subtree, so that no node inside a collapsed group stays in m_selectedItems,
// whose values make up the request text.
void VideoLabelViewModel::_cancelAllNodes(const VideoLabelViewItemList &items) {
    for (const VideoLabelViewItemPtr &item : items) {
        item->isSelected = false;
        item->isExpanded = false;
        std::erase(m_selectedItems, item);
        if (item->children)
            _cancelAllNodes(*item->children);
    }
}

QString VideoLabelViewModel::selectedLabelValue() const {
    QString text;
    if (!m_labelItems.empty() && m_labelItems.back()->children) {
        for (const VideoLabelViewItemPtr &entry : *m_labelItems.back()->children) {
            if (entry->isSelected) {
                text += u'.' + entry->name;
                break;
            }
        }
    }
    for (const VideoLabelViewItemPtr &selected : m_selectedItems)
        text += u'.' + selected->name;
    // The parts were added with a dot in front, so a text that is not empty starts with one:
    // ".最多播放量.动漫" becomes "最多播放量.动漫". Before the tree has arrived the text is empty.
    if (text.contains(u'.'))
        text.remove(0, 1);
    return text;
}

void VideoLabelViewModel::fetchLabelSearchDatas(const QString &label) {
    // A new selection: earlier answers are dropped, and its later pages wait for this one.
    ++m_selection;
    m_loadingMore = false;
    m_hasMore = false;
    m_pageLabel = label;
    requestPage(label, m_page);
}

void VideoLabelViewModel::loadMoreDatas() {
    if (!m_hasMore || m_loadingMore)
        return;
    consoleLine(u"开始执行加载更多~"_s);
    m_loadingMore = true;
    requestPage(m_pageLabel, m_page + 1);
}

void VideoLabelViewModel::requestPage(const QString &label, int page) {
    ZlvJson params{
        {"order", m_order.toStdString()},
        {"label", label.toStdString()},
        {"pagesize", kPageSize},
    };
    // The offset counts cards, not pages: page 2 starts at 120. The first page is sent without it.
    if (page > 0)
        params["offset"] = page * kPageSize;
    const QString url = _getRequestUrl(params, NetEnvManager::getUrlByPath(kCardsPath));
    const std::uint64_t selection = m_selection;
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        url, std::nullopt, this, [this, selection, page](std::optional<ZLVResponse> response) {
            if (response) {
                // A page may hold very many cards: its console line and its records are made off
                // the UI loop.
                ZlvBackgroundWork::run(
                    this, [data = std::move(response->data)] { return readPage(data); },
                    [this, selection, page](std::optional<std::vector<VideoItem>> cards) {
                        handlePage(std::move(cards), selection, page);
                    });
            } else if (selection == m_selection && page > 0) {
                m_loadingMore = false;
            }
        });
}

void VideoLabelViewModel::handlePage(std::optional<std::vector<VideoItem>> cards, std::uint64_t selection,
                                     int page) {
    // Checked after the background read, as the choice may change during it. An answer asked under
    // 3 is dropped once m_selection is 4, and must not clear m_loadingMore, which by then belongs
    // to selection 4.
    if (selection != m_selection) {
        consoleLine(u"丢弃过期的数据：第 "_s + QString::number(page) + u" 页"_s);
        return;
    }
    if (page > 0)
        m_loadingMore = false;
    // m_hasMore keeps its value here: after an unreadable later page it is still true, and the
    // same page can be asked for again.
    if (!cards) {
        consoleLine(u"卡片数据无法读取"_s);
        return;
    }
    if (cards->empty()) {
        m_hasMore = false;
        return;
    }
    m_hasMore = true;
    m_page = page;
    // Later pages are added behind the earlier cards. m_cardsGeneration stays as it is, which is
    // how a view tells this from a new list.
    if (m_videoItems.empty()) {
        m_videoItems = std::move(*cards);
    } else {
        m_videoItems.reserve(m_videoItems.size() + cards->size());
        std::move(cards->begin(), cards->end(), std::back_inserter(m_videoItems));
    }
    notifyListeners();
}

QString VideoLabelViewModel::_getRequestUrl(const ZlvJson &params, const QString &url) {
    // {"type":"album"} adds "?type=album" to the address; without parameters no "?" is added.
    if (!params.is_object() || params.empty())
        return url;
    QStringList pairs;
    for (const auto &[key, value] : params.items())
        pairs << ZlvUrlEncoding::queryComponent(QString::fromStdString(key)) + u'=' +
                     ZlvUrlEncoding::queryValue(value);
    return url + u'?' + pairs.join(u'&');
}
