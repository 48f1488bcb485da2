#include "app/pages/mall/ui/zlvmallhomepage.h"

#include "app/pages/mall/viewmodel/zlvmallhomeviewmodel.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollbar.h"
#include "platform/ui/zlvtextadvance.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QColor kSelectedColor = QColor::fromRgba(0xFF2196F3);

// A magnifier drawn once: no picture file for one glyph.
QPixmap searchGlyph(const QColor &color) {
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(2, 2, 10, 10));
    painter.drawLine(QPointF(11, 11), QPointF(16, 16));
    return pixmap;
}

void setPixelFont(QWidget *widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

void setTextColor(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}
} // namespace

ZLVMallHomePage::ZLVMallHomePage(QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::make_unique<ZLVMallHomeViewModel>()) {
    setObjectName(u"ZLVMallHomePage"_s);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    setPalette(background);
    setAutoFillBackground(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_viewModel->addListener(this, [this] { rebuild(); });
}

ZLVMallHomePage::~ZLVMallHomePage() {
    // The pages go with the page area; the view model only deletes what was never shown.
}

void ZLVMallHomePage::rebuild() {
    if (m_viewModel->tabItems().empty())
        return;
    if (!m_content)
        buildContent();
    refreshTabs();
    refreshPages();
}

void ZLVMallHomePage::buildContent() {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    m_content = new QWidget(this);
    m_content->setObjectName(u"mallContent"_s);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout();
    header->setContentsMargins(10, 0, 10, 0);
    header->setSpacing(10);
    // The tap area takes the clicks; the outline it holds paints and passes them on.
    m_searchBox = new ZlvSectionTapArea(m_content);
    m_searchBox->setObjectName(u"mallSearchBox"_s);
    m_searchBox->setFixedHeight(35);
    m_searchBox->setCursor(Qt::PointingHandCursor);
    m_searchBox->setOnTap(
        [] { ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(u"/pages/goods/searchPage/search"_s)); });
    auto *fill = new QHBoxLayout(m_searchBox);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *outline = new ZlvCardBox(Qt::transparent, 17, m_searchBox);
    outline->setBorder(Qt::black, 1);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill->addWidget(outline);
    auto *searchRow = new QHBoxLayout(outline);
    searchRow->setContentsMargins(15, 0, 12, 0);
    auto *hint = new QLabel(u"搜索商品"_s, outline);
    hint->setTextFormat(Qt::PlainText);
    setPixelFont(hint, 14);
    setTextColor(hint, theme.fontDetailColor());
    auto *icon = new QLabel(outline);
    icon->setPixmap(searchGlyph(theme.fontDetailColor()));
    searchRow->addWidget(hint, 1);
    searchRow->addWidget(icon);
    header->addWidget(m_searchBox, 1);

    m_cartButton = new QPushButton(u"购物车"_s, m_content);
    m_cartButton->setObjectName(u"mallCartButton"_s);
    m_cartButton->setFlat(true);
    m_cartButton->setCursor(Qt::PointingHandCursor);
    m_cartButton->setStyleSheet(u"QPushButton { border: none; padding: 4px 8px; }"_s);
    setPixelFont(m_cartButton, 16);
    setTextColor(m_cartButton, theme.fontColor());
    connect(m_cartButton, &QPushButton::clicked, this,
            [] { ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(u"/pages/goods/cart/cart"_s)); });
    header->addWidget(m_cartButton);
    column->addLayout(header);

    // One entry per tab, side by side; a row longer than the page scrolls sideways and makes
    // only the entries near its view.
    m_tabs = new ZlvHorizontalStrip(m_content);
    m_tabs->setObjectName(u"mallTabRow"_s);
    m_tabs->setSpacing(10);
    m_tabs->setPadding(10, 10);
    // Each entry as wide as its button: the text's advance plus what the button adds around it
    // (taken from a long text) and never below a button of one character.
    const std::unique_ptr<QWidget> wide(buildTabButton(u"福利专区福利专区"_s, nullptr));
    const std::unique_ptr<QWidget> narrow(buildTabButton(u"福"_s, nullptr));
    // The row measures every tab at once, so the text widths come from a per-character cache.
    const auto advance = std::make_shared<ZlvTextAdvance>(wide->font());
    const int around =
        wide->sizeHint().width() - QFontMetrics(wide->font()).horizontalAdvance(u"福利专区福利专区"_s);
    const int least = narrow->sizeHint().width();
    m_tabs->setExtentRule([this, advance, around, least](int index, int) {
        const ZLVMallHomeItemList &items = m_viewModel->tabItems();
        if (std::size_t(index) >= items.size() || !items[std::size_t(index)]->name)
            return least;
        return std::max(least, advance->width(*items[std::size_t(index)]->name) + around);
    });
    m_tabs->setItems(int(m_viewModel->tabItems().size()), [this](int index) { return buildTab(index); });
    // The row is as high as an entry (the button and its underline) and, below it, the thin bar
    // to drag; the wheel and a drag on the tabs move the row too.
    m_tabs->setFixedHeight(wide->sizeHint().height() + 2 + ZlvScrollBar::kThickness);
    m_tabs->addScrollBarBelow();
    column->addSpacing(10);
    column->addWidget(m_tabs);

    m_pageArea = new QStackedWidget(m_content);
    m_pageArea->setObjectName(u"mallPageArea"_s);
    column->addWidget(m_pageArea, 1);
    m_layout->addWidget(m_content);
}

QPushButton *ZLVMallHomePage::buildTabButton(const QString &name, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(u"mallTab"_s);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton { border: none; padding: 4px 8px; }"_s);
    ZlvPlainText::setText(button, name);
    setPixelFont(button, 20);
    return button;
}

QWidget *ZLVMallHomePage::buildTab(int index) {
    const ZLVMallHomeItemList &items = m_viewModel->tabItems();
    if (std::size_t(index) >= items.size())
        return nullptr;
    auto *entry = new QWidget();
    auto *entryColumn = new QVBoxLayout(entry);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(0);
    QPushButton *button = buildTabButton(items[std::size_t(index)]->name.value_or(QString()), entry);
    connect(button, &QPushButton::clicked, this, [this, index] { m_viewModel->pressTab(index); });
    auto *bar = new QWidget(entry);
    bar->setObjectName(u"mallTabBar"_s);
    bar->setFixedSize(30, 2);
    bar->setAutoFillBackground(true);
    QPalette barColor = bar->palette();
    barColor.setColor(QPalette::Window, kSelectedColor);
    bar->setPalette(barColor);
    // The bar keeps its room so the row does not jump.
    QSizePolicy keep = bar->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(keep);
    entryColumn->addWidget(button);
    entryColumn->addWidget(bar, 0, Qt::AlignHCenter);
    paintTab(entry, items[std::size_t(index)]->selected);
    return entry;
}

void ZLVMallHomePage::paintTab(QWidget *entry, bool selected) {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    if (auto *button = entry->findChild<QPushButton *>(u"mallTab"_s))
        setTextColor(button, selected ? kSelectedColor : theme.fontColor());
    if (auto *bar = entry->findChild<QWidget *>(u"mallTabBar"_s))
        bar->setVisible(selected);
}

QList<QPushButton *> ZLVMallHomePage::tabButtons() const {
    QList<QPushButton *> buttons;
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i)
        if (QWidget *entry = m_tabs->itemAt(i))
            buttons << entry->findChild<QPushButton *>(u"mallTab"_s);
    return buttons;
}

void ZLVMallHomePage::refreshTabs() {
    const ZLVMallHomeItemList &items = m_viewModel->tabItems();
    for (int i = 0; i < m_tabs->count() && std::size_t(i) < items.size(); ++i)
        if (QWidget *entry = m_tabs->itemAt(i))
            paintTab(entry, items[std::size_t(i)]->selected);
}

void ZLVMallHomePage::refreshPages() {
    // The area holds each page of the slots once, in slot order (placeholder slots share one);
    // a page no slot holds any more leaves it.
    const QList<QWidget *> pages = m_viewModel->pages();
    QList<QWidget *> wanted;
    QSet<QWidget *> seen;
    for (QWidget *page : pages) {
        if (page && !seen.contains(page)) {
            seen.insert(page);
            wanted << page;
        }
    }
    for (int i = m_pageArea->count() - 1; i >= 0; --i)
        if (!seen.contains(m_pageArea->widget(i)))
            m_pageArea->removeWidget(m_pageArea->widget(i));
    for (int i = 0; i < wanted.size(); ++i) {
        if (i < m_pageArea->count() && m_pageArea->widget(i) == wanted[i])
            continue;
        if (m_pageArea->indexOf(wanted[i]) >= 0)
            m_pageArea->removeWidget(wanted[i]);
        m_pageArea->insertWidget(i, wanted[i]);
    }
    const int selected = m_viewModel->selectedIndex();
    if (selected >= 0 && selected < pages.size() && pages[selected])
        m_pageArea->setCurrentWidget(pages[selected]);
}
