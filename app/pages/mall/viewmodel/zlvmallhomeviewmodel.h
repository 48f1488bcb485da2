#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The mall tab's data: the goods categories of "/mer/mall/getChantCategoryList" as tabs, with the
// welfare tab put in at position 1, the selection and one page slot per category. Slot 0 holds the
// recommendation page, the others a placeholder until their tab is first chosen, when the
// category's page takes its place for good. The placeholder slots share one placeholder view, so a
// long category list costs no widget per category. Like the home tab list, this view model holds page
// widgets: the mall page adopts them.
//
// The tab list is taken whole or not at all: an unreadable entry, or a category id that is not
// a whole number in decimal digits, leaves the mall without tabs.
class ZLVMallHomeViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // Starts the category request.
    explicit ZLVMallHomeViewModel(QObject *parent = nullptr);
    // Deletes the pages no view has adopted; adopted pages belong to their parent.
    ~ZLVMallHomeViewModel() override;

    // The tabs in display order, the welfare tab second.
    [[nodiscard]] const ZLVMallHomeItemList &tabItems() const { return m_tabItems; }
    // The categories alone, in server order.
    [[nodiscard]] const ZLVMallHomeItemList &categoryItems() const { return m_categoryItems; }
    // One entry per category (placeholder slots hold the same view).
    [[nodiscard]] QList<QWidget *> pages() const;
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    // Whether the slot still holds the placeholder: told by the slot's kind, so any other view is
    // left alone.
    [[nodiscard]] bool isPlaceholder(int pageIndex) const;

    // A press on the tab at `tabIndex`: the welfare tab opens its web page and changes nothing;
    // another tab selects its page.
    void pressTab(int tabIndex);
    // Selects page `pageIndex` with its tab; nothing happens when it is already selected or out of
    // range. A placeholder slot gets the category's page.
    void clickTabItem(int pageIndex, const std::shared_ptr<ZLVMallHomeItem> &item);

    // The welfare tab: id "0", name "福利专区", image "".
    [[nodiscard]] static std::shared_ptr<ZLVMallHomeItem> welfareTab();
    // The category id of a tab: a whole number written in decimal digits; nothing otherwise.
    [[nodiscard]] static std::optional<std::int64_t> categoryIdOf(const QString &id);

private:
    // The category tabs an answer's body holds (read off the UI loop); nothing when one does not read.
    [[nodiscard]] static std::optional<ZLVMallHomeItemList> categoriesOf(const ZlvJson &body);
    void showCategories(ZLVMallHomeItemList categories);

    ZLVMallHomeItemList m_tabItems;
    ZLVMallHomeItemList m_categoryItems;
    std::vector<QPointer<QWidget>> m_pages;
    QPointer<QWidget> m_placeholder;
    std::size_t m_placeholderSlots = 0;
    int m_selectedIndex = 0;
    QByteArray m_placeholderKind;
};
