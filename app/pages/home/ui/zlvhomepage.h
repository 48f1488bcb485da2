#pragma once

#include "platform/core/zlvjson.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class HomeTopBarViewModel;
class QStackedWidget;
class ZLVHomeRigthTopbar;
class ZLVHomeTabColumn;
class ZLVHomeTabListStatus;
class ZlvNavigator;
struct HomeBarItem;
struct ZlvGeneratedRoute;
struct ZlvRouteSettings;

// The application's home page: the tab column on the left and the right pane, a nested navigator
// starting at "/home" with the top bar over it. Registered names pushed inside the pane slide in
// from the right and hide the top bar; other names show the tab pages. It answers the desktop
// messages for the login dialog, the way back from the pane's pages, the download guide and the
// video page, and seeds the location store with the default city.
class ZLVHomePage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVHomePage(QWidget *parent = nullptr);
    // Removes the message handlers this page registered.
    ~ZLVHomePage() override;

    // {"cityName", "lat", "lng", "cityCode"} of the default city.
    [[nodiscard]] static ZlvJson defaultCity();

    [[nodiscard]] HomeTopBarViewModel *topBarViewModel() const { return m_topBarViewModel; }
    [[nodiscard]] ZLVHomeTabColumn *tabColumn() const { return m_tabColumn; }
    [[nodiscard]] ZlvNavigator *paneNavigator() const { return m_pane; }
    // Null while the top bar is hidden: it is not built then.
    [[nodiscard]] ZLVHomeRigthTopbar *topBar() const;
    // The one set of tab pages (one shown, the others kept alive).
    [[nodiscard]] QStackedWidget *tabPages() const;

    // A tab row's tap, or the avatar's "mine".
    void clickIndex(int index, const HomeBarItem &item);

private:
    void registerHandlers();
    void buildHomeRightSectionWidget(QWidget *area);
    [[nodiscard]] QWidget *buildRigthBodyWidget(QWidget *context);
    [[nodiscard]] std::optional<ZlvGeneratedRoute> generateRoute(const ZlvRouteSettings &settings);
    // Moves the tab pages into the body of the top route that has one.
    void placeTabPages();
    void rebuildTabPages();
    // Back at the pane's first route the top bar shows again, whatever popped the page.
    void showTopBarAtFirstRoute();
    void rebuildTopBar();
    void openLoginDialog();
    void openDownloadGuide();

    HomeTopBarViewModel *m_topBarViewModel = nullptr;
    ZLVHomeTabColumn *m_tabColumn = nullptr;
    QWidget *m_rightArea = nullptr;
    ZlvNavigator *m_pane = nullptr;
    QPointer<ZLVHomeRigthTopbar> m_topBar;
    QPointer<QStackedWidget> m_tabPages;
    // Shown in place of the tab pages until the tabs are there.
    ZLVHomeTabListStatus *m_tabListStatus = nullptr;
};
