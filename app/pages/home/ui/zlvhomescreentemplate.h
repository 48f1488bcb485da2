#pragma once

#include "app/pages/home/model/homebaritem.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class HomeViewModel;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class ZLVSectionView;
struct HomeDataModel;

// The home tab page of one tab: its page data loaded once, every block shown as the section the
// section factory gives, advertisements paired side by side, in one vertical scrolling column.
// The list is built from the top: when the data arrives, the sections of the first screen and of
// about one screen ahead at once, the rest in short slices from the event loop, so a heavy tab
// shows at once and the loop stays free; the list only grows at its end. Which sections there
// are, the advertisement pairing and the end space are decided for the whole list first. Each
// section view is made once and kept; later builds (a notification, a window resize) lay the
// same views out again, so their players, scroll positions and requests survive. Views build
// themselves when made and follow the window themselves; the template refreshes the views made
// so far when its view model notifies. The section view models of a long page are made off the
// UI loop; the loading text stays until they are back.
class ZLVHomeScreenTemplate final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEndSpace = 100;
    static constexpr QRgb kLoadingBackground = 0xFF1B1A1F;
    // What one slice of the building may take before it hands the loop back, at most; and the
    // turn of the loop it shares with painting, pictures and the rest, which it leaves room for.
    static constexpr int kSliceBudgetMs = 2;
    static constexpr int kTurnBudgetMs = 10;
    // How long the slices wait for the first screen to be painted at most.
    static constexpr int kFirstPaintWaitMs = 100;

    explicit ZLVHomeScreenTemplate(HomeBarItem item, QWidget *parent = nullptr);
    ~ZLVHomeScreenTemplate() override;

    [[nodiscard]] const HomeBarItem &item() const { return m_item; }
    [[nodiscard]] HomeViewModel *viewModel() const { return m_viewModel; }
    // The column's scroll position lives here.
    [[nodiscard]] QScrollArea *scrollController() const { return m_scroll; }
    // What the column shows so far, top to bottom: sections, advertisement rows, empty boxes and,
    // last, the end space; empty while the data is loading.
    [[nodiscard]] const QList<QWidget *> &sections() const { return m_sections; }
    // True once every entry of the list is built and shown (the data has arrived and no slice is
    // left).
    [[nodiscard]] bool isComplete() const;
    // The section views made so far, in block order (paired advertisements included); the last
    // slice's may not be shown yet.
    [[nodiscard]] std::vector<ZLVSectionView *> sectionViews() const;

    // The positions of advertisements among `kindTags`, in groups of two (the last may hold one).
    [[nodiscard]] static std::vector<std::vector<int>> advertisementGroups(const QList<QString> &kindTags);
    // Width of one advertisement box in a pair, for a window of `windowWidth`.
    [[nodiscard]] static int advertisementBoxWidth(int windowWidth);

    // The build: prints the tab, plans the sections once the data is there, and lays them out.
    void rebuild();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // Entries were added at the end of the list.
    void sectionsAdded();
    // The last entry was built.
    void completed();

private:
    // One section to come: its kind tag, the maker of its view, and the view once made.
    struct PlannedSection {
        QString kindTag;
        std::function<ZLVSectionView *(QWidget *parent)> make;
        ZLVSectionView *view = nullptr;
    };
    // One entry of the column: a section, a row of two advertisements, or an empty box.
    struct ColumnEntry {
        std::vector<int> sections;
        bool row = false;
    };
    // The entries of one slice, in one widget of the column, with the height they will likely take.
    struct Block {
        QWidget *block = nullptr;
        int height = 0;
        QList<QWidget *> widgets;
    };

    // A view-model notification refreshes the views; a window resize only re-sizes the
    // advertisement boxes.
    void build(bool refreshViews);
    void planSections();
    // What planSections makes of the page: the sections to come and their kind tags.
    struct Planned {
        std::vector<PlannedSection> sections;
        QList<QString> kinds;
    };
    [[nodiscard]] static Planned planOf(const std::shared_ptr<const HomeDataModel> &page);
    void showPlanned(Planned &&planned);
    void _layoutAdjustment(const QList<QString> &kindTags);
    // Builds the next entry into `into` and returns the height it will likely take.
    int buildNext(Block &into);
    void buildSlice();
    // The entries of one slice go into one block of the column, shown at its end.
    QWidget *newBlock();
    void addBlock(const Block &block);
    [[nodiscard]] int columnWidth() const;
    void layOut(bool refreshViews);

    HomeBarItem m_item;
    HomeViewModel *m_viewModel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_loading = nullptr;
    QTimer *m_slice = nullptr;
    // Since the last slice ended: the rest of the loop's turn took that long.
    QElapsedTimer m_sinceSlice;
    bool m_planned = false;
    // Set while a long page's view models are made off the UI loop.
    bool m_planning = false;
    std::vector<PlannedSection> m_plannedSections;
    std::vector<ColumnEntry> m_entries;
    std::size_t m_nextEntry = 0;
    // Made by the last slice, shown by the next one.
    Block m_pending;
    bool m_awaitingFirstPaint = false;
    // Where the next block goes until the column is laid out again.
    int m_nextBlockTop = 0;
    QList<QWidget *> m_sections;
    // The boxes that hold one advertisement of a pair: their widths follow the window.
    QList<QPointer<QWidget>> m_advertisementBoxes;
};
