/*
 * Turns the server's list of home tabs into the tab column's state. An answer passes from
 * requestTabList to handleBody, which has tabsFromBody build the items, sizes the slots to match
 * and makes the first page; later clicks move the selection and make further pages through
 * fillSlot. m_items and m_slots run in parallel: one index addresses a tab and its page, so
 * neither may change length without the other. State is changed before notifyListeners is called,
 * so listeners read the finished result.
 */
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"

#include "app/pages/home/model/hometopmodel.h"
#include "app/pages/home/ui/zlvhomescreentemplatefactory.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/json/zlvjsonreader.h"

#include <QDebug>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Serves the console lines of tabsFromBody, which also name elements that cannot be read: a
// non-object, or an object without the key, gives the text "null".
QString elementName(const ZlvJson &element) {
    if (element.is_object()) {
        const auto it = element.find("blockName");
        if (it != element.end())
            return ZlvJsonReader::textFormOf(*it);
    }
    return u"null"_s;
}

// Three of the four fixed tabs pass an empty code, so `kind` is what tells them apart besides the
// title.
HomeBarItem fixedTab(const QString &title, const QString &code, HomeBarItem::Kind kind) {
    HomeBarItem item;
    item.title = title;
    item.code = code;
    item.kind = kind;
    return item;
}

// Inserted at its position, or appended when the list is shorter, so that every fixed tab exists.
void insertAt(std::vector<HomeBarItem> &items, std::size_t position, HomeBarItem item) {
    // Inserting beyond end() is undefined behaviour, hence the clamp: position 5 in a list of 3
    // becomes 3.
    items.insert(items.begin() + std::ptrdiff_t(std::min(position, items.size())), std::move(item));
}
} // namespace

HomeTopBarViewModel::HomeTopBarViewModel(QObject *parent)
    : ZlvChangeNotifier(parent) {
    requestTabList();
}

void HomeTopBarViewModel::requestTabList() {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(u"/mkt/block/getIndexListNew"_s, ZlvJson{{"parentId", 0}},
                                                   this, [this](std::optional<ZLVResponse> response) {
                                                       // handleBody has already notified when it fills the
                                                       // list, so success needs nothing more here.
                                                       if (response && handleBody(response->envelopeBody()))
                                                           return;
                                                       m_tabListFailed = true;
                                                       notifyListeners();
                                                   });
}

void HomeTopBarViewModel::retryTabList() {
    if (!m_tabListFailed)
        return;
    // Cleared before notifying and asking, so a second call while the request is on its way stops
    // at the check above.
    m_tabListFailed = false;
    notifyListeners();
    requestTabList();
}

HomeTopBarViewModel::~HomeTopBarViewModel() {
    for (const Slot &slot : m_slots) {
        // A QPointer turns null when its widget is destroyed, so pages already deleted by their
        // parent are passed over.
        if (slot.page && !slot.page->parent())
            delete slot.page.data();
    }
}

QList<QWidget *> HomeTopBarViewModel::pages() const {
    QList<QWidget *> pages;
    pages.reserve(qsizetype(m_slots.size()));
    for (const Slot &slot : m_slots)
        pages.append(slot.page.data());
    return pages;
}

bool HomeTopBarViewModel::isPlaceholder(int index) const {
    return index >= 0 && std::size_t(index) < m_slots.size() && !m_slots[std::size_t(index)].filled;
}

std::vector<HomeBarItem> HomeTopBarViewModel::tabsFromBody(const ZlvJson &body) {
    std::vector<HomeBarItem> items;
    // An empty list is not caught here: it still yields the four fixed tabs and counts as success
    // in handleBody.
    if (!body.is_array())
        return items;
    for (const ZlvJson &element : body) {
        qInfo().noquote() << u"blockName："_s + elementName(element);
        const std::optional<HomeTopModel> model = HomeTopModel::fromJson(element);
        if (!model) {
            qInfo().noquote() << u"跳过无法读取的模块："_s + elementName(element);
            continue;
        }
        HomeBarItem item;
        item.title = model->blockName;
        item.code = model->blockIndex;
        item.url = model->h5Url;
        items.push_back(std::move(item));
    }
    // Must run before the insertions, because the fixed positions count the tabs that remain.
    removeNotuitableShowModule(items);
    // Each position counts the tabs inserted before it, so the order matters: A, B, C, D become A,
    // B, 会员, C, 商城, 艺培, D, 我的.
    insertAt(items, 2, fixedTab(u"会员"_s, u"APP_MES_PAGE"_s, HomeBarItem::Kind::member));
    insertAt(items, 4, fixedTab(u"商城"_s, QString(), HomeBarItem::Kind::mall));
    insertAt(items, 5, fixedTab(u"艺培"_s, QString(), HomeBarItem::Kind::art));
    items.push_back(fixedTab(u"我的"_s, QString(), HomeBarItem::Kind::mine));
    return items;
}

void HomeTopBarViewModel::removeNotuitableShowModule(std::vector<HomeBarItem> &items) {
    std::erase_if(items, [](const HomeBarItem &item) { return !item.url.isEmpty(); });
}

bool HomeTopBarViewModel::handleBody(const ZlvJson &body) {
    // Tabs once set are kept; replacing them would reset the slots and lose track of pages already
    // made.
    if (!m_items.empty())
        return true;
    // A body that is not a list gives no tabs: the column stays empty.
    m_items = tabsFromBody(body);
    if (m_items.empty())
        return false;
    // The first tab is selected before any click.
    m_items.front().setSelectedStyle(true);
    m_slots.assign(m_items.size(), Slot());
    fillSlot(0);
    notifyListeners();
    return true;
}

void HomeTopBarViewModel::fillSlot(int index) {
    Slot &slot = m_slots[std::size_t(index)];
    if (slot.filled)
        return;
    // The flag, not the pointer, decides: a page destroyed later is not made again.
    slot.filled = true;
    slot.page = ZLVHomeScreenTemplateFactory::pageForTab(m_items[std::size_t(index)]);
}

void HomeTopBarViewModel::clickTopBarItem(int index, const HomeBarItem &item) {
    if (index == m_selectedIndex || index < 0 || std::size_t(index) >= m_items.size())
        return;
    // Tabs are matched by title: two tabs of one title light up together.
    const QString title = item.title; // `item` may be one of m_items
    for (HomeBarItem &tab : m_items)
        tab.setSelectedStyle(tab.title == title);
    m_selectedIndex = index;
    m_topBarVisible = !m_items[std::size_t(index)].hidesTopBar();
    // Filled before notifying, so pages() already holds the new tab's page when listeners ask.
    fillSlot(index);
    notifyListeners();
}

QString HomeTopBarViewModel::toDebugText() const {
    return u"HomeTopBarViewModel(items: "_s + QString::number(m_items.size()) + u", selectedIndex: "_s +
           QString::number(m_selectedIndex) + u", topBarVisible: "_s +
           (m_topBarVisible ? u"true"_s : u"false"_s) + u")"_s;
}
