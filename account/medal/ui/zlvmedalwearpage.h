#pragma once

#include <QWidget>

#include <memory>

class ZLVMedalGrid;
class ZLVMedalScaffold;
class ZLVMedalViewModel;

// The medal wearing page (route "medalWear"): the owned medals handed over by the wall (the very
// same objects), picking and wearing one; leaving returns the medal now worn.
class ZLVMedalWearPage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMedalWearPage(QWidget *parent = nullptr);
    ~ZLVMedalWearPage() override;

    // The app channel followed directly by "/eventMedalWear".
    [[nodiscard]] static QString medalWearChannelName();

    [[nodiscard]] ZLVMedalViewModel *viewModel() const { return m_viewModel.get(); }
    [[nodiscard]] ZLVMedalGrid *grid() const { return m_grid; }
    [[nodiscard]] ZLVMedalScaffold *scaffold() const { return m_scaffold; }

private:
    void rebuild();
    // Closes the page with the worn medal as its result.
    void goBack();

    std::unique_ptr<ZLVMedalViewModel> m_viewModel;
    ZLVMedalScaffold *m_scaffold = nullptr;
    ZLVMedalGrid *m_grid = nullptr;
    bool m_leaving = false;
};
