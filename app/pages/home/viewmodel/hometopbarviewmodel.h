#pragma once

#include "app/pages/home/model/homebaritem.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// The tab column's data: the tabs from "/mkt/block/getIndexListNew" with the fixed tabs put in,
// the selection, whether the right top bar shows, and one page slot per tab. A slot is filled
// with the tab's page at the tab's first selection (the first tab's with the list) and then kept
// for the life of the view model: this view model holds page widgets, unlike every other.
// The list is asked for once; only after it failed (no answer, or one that gives no tabs) may the
// user ask again.
class HomeTopBarViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using Json = ZlvJson;
    // Starts the tab list request.
    explicit HomeTopBarViewModel(QObject *parent = nullptr);
    // Deletes the pages no view has adopted yet; adopted pages belong to their parent.
    ~HomeTopBarViewModel() override;

    [[nodiscard]] const std::vector<HomeBarItem> &items() const { return m_items; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] bool topBarVisible() const { return m_topBarVisible; }
    // The last request for the tab list failed and none is on its way.
    [[nodiscard]] bool tabListFailed() const { return m_tabListFailed; }
    // Asks for the tab list again after it failed (notifying first, so the pane shows that it is
    // loading); does nothing otherwise.
    void retryTabList();
    // Does not notify.
    void setTopBarVisible(bool visible) { m_topBarVisible = visible; }

    // One entry per tab, same order as items(); nullptr for a slot that still holds the placeholder.
    [[nodiscard]] QList<QWidget *> pages() const;
    [[nodiscard]] bool isPlaceholder(int index) const;

    // The tab list from a response body: each element read as a HomeTopModel (an element that
    // cannot be read is skipped with a console line), web tabs dropped, the fixed tabs put in.
    [[nodiscard]] static std::vector<HomeBarItem> tabsFromBody(const ZlvJson &body);
    // Drops every tab that has a web address.
    static void removeNotuitableShowModule(std::vector<HomeBarItem> &items);
    // Selects the tab at `index`; nothing happens when it is already selected or out of range.
    void clickTopBarItem(int index, const HomeBarItem &item);

    // For console lines.
    [[nodiscard]] QString toDebugText() const;

private:
    struct Slot {
        QPointer<QWidget> page;
        bool filled = false;
    };

    void requestTabList();
    // False when the body gives no tabs.
    bool handleBody(const ZlvJson &body);
    void fillSlot(int index);

    std::vector<HomeBarItem> m_items;
    int m_selectedIndex = 0;
    bool m_topBarVisible = true;
    bool m_tabListFailed = false;
    std::vector<Slot> m_slots;
};
