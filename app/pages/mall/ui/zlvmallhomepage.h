#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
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
    [[nodiscard]] const QList<QPushButton *> &tabButtons() const { return m_tabButtons; }
    // The row of the tabs, scrolling sideways when they are wider than the page.
    [[nodiscard]] QScrollArea *tabRow() const { return m_tabRow; }
    [[nodiscard]] QStackedWidget *pageArea() const { return m_pageArea; }

private:
    void rebuild();
    void buildContent();
    void refreshTabs();
    void refreshPages();

    std::unique_ptr<ZLVMallHomeViewModel> m_viewModel;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    ZlvSectionTapArea *m_searchBox = nullptr;
    QPushButton *m_cartButton = nullptr;
    QScrollArea *m_tabRow = nullptr;
    QList<QPushButton *> m_tabButtons;
    QList<QWidget *> m_tabBars;
    QStackedWidget *m_pageArea = nullptr;
};
