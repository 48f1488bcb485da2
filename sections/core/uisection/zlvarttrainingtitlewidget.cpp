/*
 * Shows a view model's items as a horizontal strip of tabs below a thin line. The strip asks
 * buildEntry for a tab by index; the tab's title and underline are kept in m_entries, which
 * rebuild walks to restyle them. A tap goes to the view model first and then to rebuild, so the
 * look follows the items' isSelected and the widget keeps no selection of its own.
 */
#include "sections/core/uisection/zlvarttrainingtitlewidget.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVArtTrainingTitleWidget::ZLVArtTrainingTitleWidget(
    std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Alpha 31 of 255 makes the line about 12% black.
    auto *line = new ZlvCardBox(QColor(0, 0, 0, 31), 0, this);
    line->setFixedHeight(2);
    column->addWidget(line);

    // buildEntry writes into m_entries by index, so the vector must have its full size before the
    // strip can ask for a tab.
    m_entries.resize(m_viewModel->items().size());
    m_strip = new ZlvHorizontalStrip(this);
    m_strip->setFixedHeight(50);
    m_strip->setItemExtent(kTabWidth);
    m_strip->setItems(static_cast<int>(m_viewModel->items().size()),
                      [this](int index) { return buildEntry(index); });
    column->addWidget(m_strip);
}

ZLVArtTrainingTitleWidget::~ZLVArtTrainingTitleWidget() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVArtTrainingTitleWidget::sectionViewModel() const {
    return m_viewModel;
}

QLabel *ZLVArtTrainingTitleWidget::tabTitle(int index) const {
    // Null for an index out of range, a tab not built yet and a title already deleted, as the
    // entry holds a QPointer.
    return index >= 0 && index < static_cast<int>(m_entries.size())
               ? m_entries[std::size_t(index)].title.data()
               : nullptr;
}

QWidget *ZLVArtTrainingTitleWidget::tabUnderline(int index) const {
    return index >= 0 && index < static_cast<int>(m_entries.size())
               ? m_entries[std::size_t(index)].underline.data()
               : nullptr;
}

void ZLVArtTrainingTitleWidget::rebuild() {
    const auto &tabs = m_viewModel->items();
    // Entries that are not built hold null pointers, which styleEntry skips.
    for (std::size_t i = 0; i < m_entries.size() && i < tabs.size(); ++i)
        styleEntry(m_entries[i], tabs[i]);
}

QWidget *ZLVArtTrainingTitleWidget::buildEntry(int index) {
    const auto &tab = m_viewModel->items()[std::size_t(index)];
    auto *entry = new ZlvSectionTapArea;
    entry->setObjectName(u"artTitleTab"_s);
    // Looks the item up again by index at each tap, so no reference to an item outlives this call.
    entry->setOnTap([this, index] {
        m_viewModel->clickTitleItem(m_viewModel->items()[std::size_t(index)]);
        rebuild();
    });
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // This stretch and the one after the underline share the spare height, which keeps title and
    // underline centred in the tab.
    texts->addStretch(1);
    auto *title =
        ZlvSectionText::label(tab.title, 16, ZLVThemeManager::shareInstance().fontColor(), false, entry);
    title->setAlignment(Qt::AlignCenter);
    texts->addWidget(title);
    auto *underline = new ZlvCardBox(QColor(ZLVThemeManager::kMaterialBlue), 1, entry);
    underline->setFixedSize(24, 3);
    texts->addWidget(underline, 0, Qt::AlignHCenter);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    auto *divider = new ZlvCardBox(ZLVThemeManager::shareInstance().fontDetailColor(), 0, entry);
    divider->setFixedSize(1, 16);
    // The texts take the stretch, so the divider sits at the tab's right edge; the last tab has
    // one too.
    row->addWidget(divider, 0, Qt::AlignVCenter);

    Entry &slot = m_entries[std::size_t(index)];
    slot.title = title;
    slot.underline = underline;
    // Gives the new tab its selected or plain look at once, since a tab built after the last
    // rebuild would otherwise show its underline whatever its state.
    styleEntry(slot, tab);
    return entry;
}

void ZLVArtTrainingTitleWidget::styleEntry(const Entry &entry,
                                           const ZLVSectionArtProgrammeTitleItem &tab) const {
    if (entry.title) {
        ZlvSectionText::style(entry.title, 16,
                              tab.isSelected ? QColor(ZLVThemeManager::kMaterialBlue)
                                             : ZLVThemeManager::shareInstance().fontColor());
    }
    // Hidden but still laid out, so the titles do not jump.
    if (entry.underline) {
        // sizePolicy returns a copy, so the changed policy must be set back before it counts.
        QSizePolicy policy = entry.underline->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        entry.underline->setSizePolicy(policy);
        entry.underline->setVisible(tab.isSelected);
    }
}
