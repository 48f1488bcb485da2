#pragma once

#include "app/pages/home/model/homebaritem.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class HomeViewModel;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class ZLVSectionView;
struct HomeDataModel;

// The home tab page of one tab: its page data loaded once, every block shown as the section the
// section factory gives, advertisements paired side by side, in one vertical scrolling column.
// The section views are made once, when the data arrives; later builds (a notification, a window
// resize) lay the same views out again, so their players, scroll positions and requests survive.
// Views build themselves when made and follow the window themselves; the template refreshes
// them when its view model notifies.
class ZLVHomeScreenTemplate final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEndSpace = 100;
    static constexpr QRgb kLoadingBackground = 0xFF1B1A1F;

    explicit ZLVHomeScreenTemplate(HomeBarItem item, QWidget *parent = nullptr);
    ~ZLVHomeScreenTemplate() override;

    [[nodiscard]] const HomeBarItem &item() const { return m_item; }
    [[nodiscard]] HomeViewModel *viewModel() const { return m_viewModel; }
    // The column's scroll position lives here.
    [[nodiscard]] QScrollArea *scrollController() const { return m_scroll; }
    // What the column shows, top to bottom: sections, advertisement rows, empty boxes and the end
    // space; empty while the data is loading.
    [[nodiscard]] const QList<QWidget *> &sections() const { return m_sections; }
    // The section views shown, in block order (paired advertisements included).
    [[nodiscard]] const std::vector<ZLVSectionView *> &sectionViews() const { return m_sectionViews; }

    // The section of each block that gets one: the factory's view, kept when the block has a card
    // or a member panel. A block whose typeId is not an integer is skipped with a console line.
    [[nodiscard]] static std::vector<ZLVSectionView *>
    assembleSections(const std::shared_ptr<const HomeDataModel> &page, QWidget *parent);
    // The positions of advertisements among `kindTags`, in groups of two (the last may hold one).
    [[nodiscard]] static std::vector<std::vector<int>> advertisementGroups(const QList<QString> &kindTags);
    // Width of one advertisement box in a pair, for a window of `windowWidth`.
    [[nodiscard]] static int advertisementBoxWidth(int windowWidth);

    // The build: prints the tab, makes the sections once the data is there, and lays them out.
    void rebuild();

private:
    // A view-model notification refreshes the views; a window resize only re-sizes the
    // advertisement boxes.
    void build(bool refreshViews);
    void buildSections();
    void _layoutAdjustment(const std::vector<ZLVSectionView *> &views);
    void layOut(bool refreshViews);

    HomeBarItem m_item;
    HomeViewModel *m_viewModel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_loading = nullptr;
    bool m_built = false;
    QList<QWidget *> m_sections;
    std::vector<ZLVSectionView *> m_sectionViews;
    // The boxes that hold one advertisement of a pair: their widths follow the window.
    QList<QPointer<QWidget>> m_advertisementBoxes;
};
