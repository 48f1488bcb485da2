#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ZlvHorizontalStrip;
class ZlvSectionTapArea;
class ZLVMallHomeViewModel;

// The page of the home screen's mall tab: its own header (the goods search box and the cart,
// both web pages of the mall's shop), the row of category tabs and the page of the chosen tab.
// Every category page, once made, stays alive while another is shown. Empty until the
// categories have come.
class ZLVMallHomePage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMallHomePage(QWidget *parent = nullptr);
    ~ZLVMallHomePage() override;

    [[nodiscard]] ZLVMallHomeViewModel *viewModel() const { return m_viewModel.get(); }
    // Null until the categories have come.
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] ZlvSectionTapArea *searchBox() const { return m_searchBox; }
    [[nodiscard]] QPushButton *cartButton() const { return m_cartButton; }
    // The tab buttons made (those near the row's view), in order.
    [[nodiscard]] QList<QPushButton *> tabButtons() const;
    [[nodiscard]] ZlvHorizontalStrip *tabRow() const { return m_tabs; }
    [[nodiscard]] QStackedWidget *pageArea() const { return m_pageArea; }

private:
    void rebuild();
    void buildContent();
    void refreshTabs();
    QWidget *buildTab(int index);
    [[nodiscard]] static QPushButton *buildTabButton(const QString &name, QWidget *parent);
    static void paintTab(QWidget *entry, bool selected);
    void refreshPages();

    std::unique_ptr<ZLVMallHomeViewModel> m_viewModel;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    ZlvSectionTapArea *m_searchBox = nullptr;
    QPushButton *m_cartButton = nullptr;
    ZlvHorizontalStrip *m_tabs = nullptr;
    QStackedWidget *m_pageArea = nullptr;
};
