/*
 * Fetches the goods categories once at construction, turns them into tabs and page slots, and then
 * moves the selection as tabs are pressed. The answer goes from the request to a background job
 * that reads it, and from there to showCategories, which fills the tab list and the slots and
 * notifies. pressTab maps a tab index to a page index and hands over to clickTabItem, which puts a
 * real page in a placeholder slot on first use. Until the categories have arrived both lists are
 * empty, so presses do nothing.
 */
#include "app/pages/mall/viewmodel/zlvmallhomeviewmodel.h"

#include "app/pages/mall/model/zlvmallhomenavimodel.h"
#include "app/pages/mall/ui/zlvmallhomeotherpage.h"
#include "app/pages/mall/ui/zlvmallhomeplaceholderpage.h"
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/json/zlvjsonreader.h"
#include "sections/core/uisection/zlvmallweblink.h"

#include <QDebug>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// An index into the tabs, not the pages: this tab has no page, so the tabs after it stand one
// higher than their page.
constexpr int kWelfareTabIndex = 1;
} // namespace

ZLVMallHomeViewModel::ZLVMallHomeViewModel(QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_placeholderKind(ZLVMallHomePlaceholderPage::staticMetaObject.className()) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mer/mall/getChantCategoryList"_s, std::nullopt, this, [this](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            // A long list's tabs are made off the UI loop.
            ZlvBackgroundWork::run(
                this,
                [data = std::move(response->data)] {
                    // The job holds only the moved answer data and does not touch the view model,
                    // whose members are changed in the second callback.
                    return categoriesOf(ZLVResponse::envelopeBodyOf(data));
                },
                [this](std::optional<ZLVMallHomeItemList> items) {
                    if (items)
                        showCategories(std::move(*items));
                });
        });
}

ZLVMallHomeViewModel::~ZLVMallHomeViewModel() {
    // Several slots can point to the one placeholder, so the loop passes over it and it is deleted
    // once afterwards.
    for (const QPointer<QWidget> &page : m_pages) {
        if (page && page != m_placeholder && !page->parent())
            delete page.data();
    }
    if (m_placeholder && !m_placeholder->parent())
        delete m_placeholder.data();
}

QList<QWidget *> ZLVMallHomeViewModel::pages() const {
    QList<QWidget *> pages;
    pages.reserve(qsizetype(m_pages.size()));
    // A slot whose widget was destroyed elsewhere gives null here, because QPointer clears itself;
    // the positions still match the categories.
    for (const QPointer<QWidget> &page : m_pages)
        pages.append(page.data());
    return pages;
}

bool ZLVMallHomeViewModel::isPlaceholder(int pageIndex) const {
    if (pageIndex < 0 || std::size_t(pageIndex) >= m_pages.size())
        return false;
    const QWidget *page = m_pages[std::size_t(pageIndex)];
    // QByteArray compares the text of the class name, not the pointer.
    return page && m_placeholderKind == page->metaObject()->className();
}

std::shared_ptr<ZLVMallHomeItem> ZLVMallHomeViewModel::welfareTab() {
    auto item = std::make_shared<ZLVMallHomeItem>();
    item->id = u"0"_s;
    item->name = u"福利专区"_s;
    item->image = QString();
    item->selected = false;
    return item;
}

std::optional<std::int64_t> ZLVMallHomeViewModel::categoryIdOf(const QString &id) {
    if (id.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : id) {
        // Only the ASCII digits pass, so a sign, a space or a decimal point refuses the id, while
        // leading zeros are accepted: "007" gives 7.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tests before multiplying, since signed overflow is undefined. With value
        // 922337203685477580 the digit 7 still fits and gives the largest 64-bit number; for the
        // digit 8 the bound drops to 922337203685477579 and the id is refused.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<ZLVMallHomeItemList> ZLVMallHomeViewModel::categoriesOf(const ZlvJson &body) {
    const auto categories = ZlvJsonReader::records<ZlvMallHomeNaviModel>(body, "chantCategoryList",
                                                                         &ZlvMallHomeNaviModel::fromJson);
    // An empty list is refused too: showCategories relies on at least one category for its insert
    // position and for the size less one.
    if (!categories || categories->empty())
        return std::nullopt;
    // Every category tab must be able to make its page later.
    for (const ZlvMallHomeNaviModel &category : *categories) {
        if (!categoryIdOf(category.cateId)) {
            qInfo().noquote() << u"商城分类编号无法读取："_s + category.cateId;
            return std::nullopt;
        }
    }
    ZLVMallHomeItemList items;
    items.reserve(categories->size());
    for (std::size_t i = 0; i < categories->size(); ++i)
        items.push_back((*categories)[i].mallHomeItem(i == 0));
    return items;
}

void ZLVMallHomeViewModel::showCategories(ZLVMallHomeItemList categories) {
    // The list is set once.
    if (!m_tabItems.empty())
        return;
    m_categoryItems = std::move(categories);
    // Both lists share the item objects, so a selection set through a tab shows in the category
    // list as well.
    m_tabItems = m_categoryItems;
    m_tabItems.insert(m_tabItems.begin() + kWelfareTabIndex, welfareTab());
    m_pages.push_back(new ZLVMallHomeRecommendPage());
    m_placeholderSlots = m_categoryItems.size() - 1;
    if (m_placeholderSlots > 0)
        m_placeholder = new ZLVMallHomePlaceholderPage();
    // Four categories give five tabs and four slots: the recommendation page and three times the
    // placeholder. With one category nothing is added and no placeholder exists.
    m_pages.resize(m_categoryItems.size(), m_placeholder);
    notifyListeners();
}

void ZLVMallHomeViewModel::pressTab(int tabIndex) {
    if (tabIndex < 0 || std::size_t(tabIndex) >= m_tabItems.size())
        return;
    const std::shared_ptr<ZLVMallHomeItem> item = m_tabItems[std::size_t(tabIndex)];
    qInfo().noquote() << u"item id："_s + item->id.value_or(QString());
    if (tabIndex == kWelfareTabIndex) {
        ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(u"/pages/activityShop/welfare/welfare"_s));
        return;
    }
    // Tab 0 is page 0; tab 2 becomes page 1 and tab 3 page 2, skipping the welfare tab.
    clickTabItem(tabIndex == 0 ? 0 : tabIndex - 1, item);
}

void ZLVMallHomeViewModel::clickTabItem(int pageIndex, const std::shared_ptr<ZLVMallHomeItem> &item) {
    if (pageIndex == m_selectedIndex || pageIndex < 0 || std::size_t(pageIndex) >= m_pages.size() || !item)
        return;
    m_selectedIndex = pageIndex;
    // All tabs are cleared before the chosen one is set, so no earlier selection remains.
    for (const std::shared_ptr<ZLVMallHomeItem> &tab : m_tabItems)
        tab->selected = false;
    item->selected = true;
    if (isPlaceholder(pageIndex)) {
        QPointer<QWidget> &slot = m_pages[std::size_t(pageIndex)];
        // The id was checked when the list came.
        const std::int64_t cateId = categoryIdOf(item->id.value_or(QString())).value_or(0);
        // The new page has another class name, so isPlaceholder is false for this slot from now on
        // and the count below falls once per slot.
        slot = new ZLVMallHomeOtherPage(cateId);
        // The placeholder may still be shown: the page drops it after this notification.
        if (--m_placeholderSlots == 0 && m_placeholder)
            m_placeholder->deleteLater();
    }
    // Comes last, so that listeners find the index, the tab flags and the slot already in
    // agreement.
    notifyListeners();
}
