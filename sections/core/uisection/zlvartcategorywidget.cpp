/*
 * Shows a view model's items as a wrapping grid of chips under an optional title. The virtual list
 * asks buildChip for a chip by index, and m_chips remembers it so that rebuild can restyle it
 * later. A click goes to the view model first and then to rebuild, which reads the selection back
 * from the items. The block's height is computed from the item count and the window's width, not
 * from the laid-out chips.
 */
#include "sections/core/uisection/zlvartcategorywidget.h"

#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvartcategorychip.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/hexcolor.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

ZLVArtCategoryWidget::ZLVArtCategoryWidget(std::shared_ptr<ZLVArtCategoryWidgetViewModel> viewModel,
                                           QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_viewModel->title())
        column->addWidget(ZlvSectionText::label(*m_viewModel->title(), 20, Qt::white, true, this));
    column->addSpacing(10);
    // buildChip stores into m_chips by index, so the vector needs its full size before the list
    // can ask for a chip.
    m_chips.resize(m_viewModel->items().size());
    m_grid = new ZlvVirtualList(Qt::Vertical, this);
    m_grid->setObjectName(u"artCategoryChips"_s);
    m_grid->setMaxItemBreadth(130);
    m_grid->setSpacing(10, 10);
    m_grid->setItemExtent(50);
    m_grid->setItems(static_cast<int>(m_viewModel->items().size()), [this](int index) -> QWidget * {
        // m_chips keeps the size it got here, while the view model's list may change; an index
        // outside either one yields no chip.
        if (std::size_t(index) >= m_chips.size() || std::size_t(index) >= m_viewModel->items().size())
            return nullptr;
        return buildChip(index);
    });
    column->addWidget(m_grid);
    column->addStretch(1);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { fitHeight(); });
    rebuild();
}

ZLVArtCategoryWidget::~ZLVArtCategoryWidget() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVArtCategoryWidget::sectionViewModel() const {
    return m_viewModel;
}

QPushButton *ZLVArtCategoryWidget::chip(int index) const {
    // The QPointer turns null once its chip is deleted, so a chip that is gone reads like one that
    // was never made.
    return index >= 0 && index < static_cast<int>(m_chips.size()) ? m_chips[std::size_t(index)].data()
                                                                  : nullptr;
}

int ZLVArtCategoryWidget::chipBoxHeight(int chips, int windowWidth) {
    if (windowWidth <= 150)
        return kMinimumHeight;
    // The chips per row stay fractional. A window 800 wide gives 650 / 130 = 5 per row, so 10
    // chips need 2 rows and 2 * 60 + 50 = 170, while 11 chips need 3 rows and 230. A row's 60 is
    // the chip's 50 plus the gap of 10.
    const double perRow = (windowWidth - 150) / 130.0;
    return static_cast<int>(std::ceil(chips / perRow)) * 60 + 50;
}

void ZLVArtCategoryWidget::fitHeight() {
    setFixedHeight(chipBoxHeight(static_cast<int>(m_viewModel->items().size()), ZlvWindow::size().width()));
}

void ZLVArtCategoryWidget::rebuild() {
    fitHeight();
    const auto &items = m_viewModel->items();
    for (std::size_t i = 0; i < m_chips.size() && i < items.size(); ++i) {
        // Chips not made yet are skipped; buildChip styles them from the item's state when they
        // are made.
        if (m_chips[i])
            styleChip(m_chips[i], items[i]);
    }
}

QWidget *ZLVArtCategoryWidget::buildChip(int index) {
    auto *button = new ZLVArtCategoryChip;
    button->setObjectName(u"artCategoryChip"_s);
    button->setCursor(Qt::PointingHandCursor);
    // Captures the index, not the item, so the click reads what the view model holds at that
    // moment.
    connect(button, &QPushButton::clicked, this, [this, index] {
        m_viewModel->clickCategoryItem(m_viewModel->items()[std::size_t(index)]);
        rebuild();
    });
    m_chips[std::size_t(index)] = button;
    styleChip(button, m_viewModel->items()[std::size_t(index)]);
    return button;
}

void ZLVArtCategoryWidget::styleChip(ZLVArtCategoryChip *button,
                                     const ZLVArtCategoryWidgetViewModelItem &item) {
    const QColor background =
        item.isSelected ? QColor(ZLVThemeManager::kMaterialYellow) : QColor(HexColor(u"#3e3d42"_s));
    ZlvSectionText::setSize(button, 18);
    button->setStyleSheet(u"QPushButton { border: none; color: %1; background: %2; }"_s.arg(
        item.isSelected ? u"black"_s : u"white"_s, background.name(QColor::HexArgb)));
    // Comes last because setTitle cuts the text by the button's current font metrics, so size and
    // style must be in place.
    button->setTitle(item.itemTitle.value_or(QString()));
}
