#include "app/pages/mall/ui/zlvmallhomepage.h"

#include "app/pages/mall/viewmodel/zlvmallhomeviewmodel.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollbar.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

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
    m_searchBox = new ZlvSectionTapArea(m_content);
    m_searchBox->setObjectName(u"mallSearchBox"_s);
    m_searchBox->setAttribute(Qt::WA_StyledBackground);
    m_searchBox->setStyleSheet(u"#mallSearchBox { border: 1px solid black; border-radius: 17px; }"_s);
    m_searchBox->setFixedHeight(35);
    m_searchBox->setCursor(Qt::PointingHandCursor);
    m_searchBox->setOnTap(
        [] { ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(u"/pages/goods/searchPage/search"_s)); });
    auto *searchRow = new QHBoxLayout(m_searchBox);
    searchRow->setContentsMargins(15, 0, 12, 0);
    auto *hint = new QLabel(u"搜索商品"_s, m_searchBox);
    hint->setTextFormat(Qt::PlainText);
    setPixelFont(hint, 14);
    setTextColor(hint, theme.fontDetailColor());
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *icon = new QLabel(m_searchBox);
    icon->setPixmap(searchGlyph(theme.fontDetailColor()));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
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

    // Tabs that do not fit the width scroll sideways rather than squeeze their labels.
    m_tabRow = new QScrollArea(m_content);
    m_tabRow->setObjectName(u"mallTabRow"_s);
    m_tabRow->setFrameShape(QFrame::NoFrame);
    m_tabRow->setWidgetResizable(true);
    m_tabRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabRow->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    auto *tabStrip = new QWidget;
    auto *tabs = new QHBoxLayout(tabStrip);
    tabs->setContentsMargins(10, 10, 10, 0);
    tabs->setSpacing(10);
    const ZLVMallHomeItemList &items = m_viewModel->tabItems();
    for (int i = 0; i < int(items.size()); ++i) {
        auto *entry = new QWidget(tabStrip);
        auto *entryColumn = new QVBoxLayout(entry);
        entryColumn->setContentsMargins(0, 0, 0, 0);
        entryColumn->setSpacing(0);
        auto *button = new QPushButton(entry);
        button->setObjectName(u"mallTab"_s);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(u"QPushButton { border: none; padding: 4px 8px; }"_s);
        ZlvPlainText::setText(button, items[std::size_t(i)]->name.value_or(QString()));
        setPixelFont(button, 20);
        connect(button, &QPushButton::clicked, this, [this, i] { m_viewModel->pressTab(i); });
        auto *bar = new QWidget(entry);
        bar->setFixedSize(30, 2);
        bar->setAutoFillBackground(true);
        QPalette barColor = bar->palette();
        barColor.setColor(QPalette::Window, kSelectedColor);
        bar->setPalette(barColor);
        entryColumn->addWidget(button);
        entryColumn->addWidget(bar, 0, Qt::AlignHCenter);
        tabs->addWidget(entry);
        m_tabButtons.append(button);
        m_tabBars.append(bar);
    }
    tabs->addStretch(1);
    m_tabRow->setWidget(tabStrip);
    m_tabRow->setFixedHeight(tabStrip->sizeHint().height());
    ZlvScrollBar::overlay(m_tabRow, Qt::Horizontal);
    column->addWidget(m_tabRow);

    m_pageArea = new QStackedWidget(m_content);
    m_pageArea->setObjectName(u"mallPageArea"_s);
    column->addWidget(m_pageArea, 1);
    m_layout->addWidget(m_content);
}

void ZLVMallHomePage::refreshTabs() {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    const ZLVMallHomeItemList &items = m_viewModel->tabItems();
    for (qsizetype i = 0; i < m_tabButtons.size() && std::size_t(i) < items.size(); ++i) {
        const bool selected = items[std::size_t(i)]->selected;
        setTextColor(m_tabButtons[i], selected ? kSelectedColor : theme.fontColor());
        // The bar keeps its room so the row does not jump.
        QSizePolicy keep = m_tabBars[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        m_tabBars[i]->setSizePolicy(keep);
        m_tabBars[i]->setVisible(selected);
    }
}

void ZLVMallHomePage::refreshPages() {
    const QList<QWidget *> pages = m_viewModel->pages();
    // Slot i of the view model is page i of the area; a slot's new page replaces the old one.
    for (int i = 0; i < pages.size(); ++i) {
        QWidget *page = pages[i];
        if (!page)
            continue;
        if (i < m_pageArea->count() && m_pageArea->widget(i) == page)
            continue;
        if (i < m_pageArea->count())
            m_pageArea->removeWidget(m_pageArea->widget(i));
        m_pageArea->insertWidget(i, page);
    }
    const int selected = m_viewModel->selectedIndex();
    if (selected >= 0 && selected < pages.size() && pages[selected])
        m_pageArea->setCurrentWidget(pages[selected]);
}
