#pragma once

#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class ZLVMineIpadViewModel;
class ZLVSubmoduleFunctionViewModel;
struct ZLVSubmoduleFunctionItem;

// The page of the home screen's last tab: who is signed in (or a login invitation), the VIP
// state, the counters, the function grid, the watch history, the orders and the services. It
// follows the session: every change rebuilds the counters and asks for the history again.
class ZLVMineScreenPadPage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMineScreenPadPage(QWidget *parent = nullptr);
    ~ZLVMineScreenPadPage() override;

    [[nodiscard]] ZLVMineIpadViewModel *viewModel() const { return m_viewModel.get(); }
    [[nodiscard]] double screenWidth() const { return m_screenWidth; }
    [[nodiscard]] bool isLandscape() const { return m_isLandscape; }
    // Whether the function grid lies beside the user block: in a window wider than high where a
    // row of the group's columns of tiles fits there; otherwise it has its own panel below the
    // counters, as in a window higher than wide.
    [[nodiscard]] bool gridBesideUser() const { return m_gridBesideUser; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

    // What a tap on a tile does (also used for the counters).
    void tapItem(const ZLVSubmoduleFunctionItem &item);
    // The sign-out confirmation over the whole window.
    void showSignOutConfirmation();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void scheduleBuild();
    [[nodiscard]] bool functionGridFitsBesideUser() const;
    // The narrowest a function tile may be and still show its title whole.
    [[nodiscard]] qreal minTileWidth(const std::vector<ZLVSubmoduleFunctionItem> &items) const;
    [[nodiscard]] QWidget *_buildTopWidget();
    [[nodiscard]] QWidget *_buildUserInfoFunctionWidget();
    [[nodiscard]] QWidget *_buildSubmoduleFunctionWidget(const ZLVSubmoduleFunctionViewModel &group,
                                                         const QColor &background, double width = -1);
    [[nodiscard]] QWidget *buildHistoryCard();
    void jump(const QString &path);

    std::unique_ptr<ZLVMineIpadViewModel> m_viewModel;
    QScrollArea *m_scroll = nullptr;
    double m_screenWidth = 0.0;
    bool m_isLandscape = false;
    bool m_gridBesideUser = false;
    QSize m_builtFor;
    bool m_buildScheduled = false;
};
