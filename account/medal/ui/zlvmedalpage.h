#pragma once

#include <QWidget>

#include <memory>

class QToolButton;
class ZLVMedalGrid;
class ZLVMedalScaffold;
class ZLVMedalTabBar;
class ZLVMedalViewModel;

// The medal wall (route "medal"): the user's medals in three tabs, picking and wearing an owned
// medal, and the wear button that opens the medal wearing page with the owned medals.
class ZLVMedalPage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMedalPage(QWidget *parent = nullptr);
    ~ZLVMedalPage() override;

    // The wall's own event channel: the app channel, a blank, then "/eventMedalWear".
    [[nodiscard]] static QString medalWearChannelName();

    [[nodiscard]] ZLVMedalViewModel *viewModel() const { return m_viewModel.get(); }
    [[nodiscard]] ZLVMedalGrid *grid() const { return m_grid; }
    [[nodiscard]] ZLVMedalTabBar *tabBar() const { return m_tabBar; }
    [[nodiscard]] QToolButton *wearButton() const { return m_wearButton; }
    [[nodiscard]] ZLVMedalScaffold *scaffold() const { return m_scaffold; }

private:
    void rebuild();
    void openWearPage();
    void goBack();

    std::unique_ptr<ZLVMedalViewModel> m_viewModel;
    ZLVMedalScaffold *m_scaffold = nullptr;
    ZLVMedalTabBar *m_tabBar = nullptr;
    ZLVMedalGrid *m_grid = nullptr;
    QToolButton *m_wearButton = nullptr;
};
