/*
 * Builds the search page and keeps it in step with its ZLVSearchViewModel. The constructor takes
 * the search text from the route, lays out the title bar, a loading label and a hidden scroll
 * area, then creates the view model and listens to it. Each notification runs rebuild(), which
 * does nothing until there is a result; then it swaps the label for the scroll area, refills the
 * programme list and, the first time, adds the grid view. A search from the title field goes to
 * the view model, and its result reaches the page through the same listener.
 */
#include "app/pages/search/ui/zlvsearchpage.h"

#include "app/pages/filterpage/ui/zlvfilterpage.h"
#include "app/pages/search/ui/zlvsearchgridview.h"
#include "app/pages/search/ui/zlvsearchprogramitemwidget.h"
#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvvirtuallist.h"
#include "uikit/utils/zlvthememanager.h"

#include <QAction>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A magnifier drawn once in the detail colour.
QIcon searchFieldIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ZLVThemeManager::shareInstance().fontDetailColor(), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(5, 5, 16, 16));
    // The lens has its centre at (13, 13) and a radius of 8, so its rim crosses the diagonal near
    // (18.7, 18.7); the handle starts just there.
    painter.drawLine(QPointF(19, 19), QPointF(27, 27));
    return QIcon(pixmap);
}

// A missing route, empty arguments, arguments that are no map, and a missing or non-text
// "searchText" all give an empty string, for which the constructor puts in its default. The
// arguments are logged before the map test, so an unexpected form shows in the log too.
QString searchTextOf(const ZlvRoute *route) {
    if (!route || route->arguments().isEmpty())
        return {};
    qInfo().noquote() << u"获取到传入参数 args ："_s + route->arguments().toDebugText();
    if (!route->arguments().isMap())
        return {};
    const ZlvJson &arguments = route->arguments().json;
    const auto text = arguments.find("searchText");
    if (text == arguments.end() || !text->is_string())
        return {};
    return QString::fromStdString(text->get<std::string>());
}

void fillWhite(QWidget *widget) {
    // A plain child widget does not paint its palette's window colour unless this is set.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}
} // namespace

ZLVSearchPage::ZLVSearchPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVSearchPage"_s);
    m_searchText = searchTextOf(ZlvRoute::of(parent));
    if (m_searchText.isEmpty())
        m_searchText = u"Zelvo"_s;
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(u"searchTitleBar"_s);
    titleBar->setFixedHeight(56);
    titleBar->setAutoFillBackground(true);
    QPalette barPalette = titleBar->palette();
    barPalette.setColor(QPalette::Window, theme.cardBackgroundColor());
    titleBar->setPalette(barPalette);
    auto *barLayout = new QGridLayout(titleBar);
    barLayout->setContentsMargins(4, 0, 4, 0);
    m_field = new QLineEdit(titleBar);
    m_field->setObjectName(u"searchField"_s);
    m_field->setFixedSize(300, 30);
    m_field->setPlaceholderText(u"输入搜索内容"_s);
    QAction *search = m_field->addAction(searchFieldIcon(), QLineEdit::TrailingPosition);
    m_field->setStyleSheet(u"QLineEdit { background: #f6f6f6; color: black; font-size: 14px; border: none;"
                           " border-radius: 15px; padding: 0 6px 0 12px; }"_s);
    connect(m_field, &QLineEdit::returnPressed, this, &ZLVSearchPage::submit);
    connect(search, &QAction::triggered, this, &ZLVSearchPage::submit);
    // The field and the back button share cell (0, 0) of the grid. That centres the field on the
    // whole bar; side by side, the button would push it to the right.
    barLayout->addWidget(m_field, 0, 0, Qt::AlignCenter);
    barLayout->addWidget(ZLVFilterPage::backButton(this, titleBar), 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto *body = new QWidget(this);
    fillWhite(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_loading = new QLabel(u"数据加载..."_s, body);
    m_loading->setObjectName(u"searchLoading"_s);
    m_loading->setAlignment(Qt::AlignCenter);
    bodyLayout->addWidget(m_loading);

    m_scroll = new ZlvScrollArea(body);
    m_scroll->setObjectName(u"searchScroll"_s);
    auto *content = new QWidget(m_scroll);
    fillWhite(content);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *column = new QWidget(content);
    column->setFixedWidth(kColumnWidth);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 10, 0, 0);
    m_column->setSpacing(0);
    m_programs = new ZlvVirtualList(Qt::Vertical, column);
    m_programs->setObjectName(u"searchPrograms"_s);
    // Gives a card's height from its view model, without making the card. The index is not checked
    // here, so the list's count must not exceed the size of m_programModels.
    m_programs->setExtentRule([this](int index, int) {
        return ZLVSearchProgramItemWidget::heightFor(m_programModels[std::size_t(index)]);
    });
    m_column->addWidget(m_programs);
    m_column->addStretch(1);
    row->addWidget(column, 0, Qt::AlignLeft);
    row->addStretch(1);
    m_scroll->setWidget(content);
    m_scroll->hide();
    bodyLayout->addWidget(m_scroll);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(titleBar);
    page->addWidget(body, 1);

    // Created last, when the widgets that rebuild() touches exist. The page does not call
    // rebuild() itself: the loading label stays until a notification comes with a result.
    m_viewModel = new ZLVSearchViewModel(m_searchText, this);
    m_viewModel->addListener(this, [this] { rebuild(); });
}

ZLVSearchPage::~ZLVSearchPage() = default;

QList<ZLVSearchProgramItemWidget *> ZLVSearchPage::programCards() const {
    QList<ZLVSearchProgramItemWidget *> cards;
    // Indexes whose card is not made give no ZLVSearchProgramItemWidget and are skipped, so a
    // position in the returned list need not be the programme's index.
    for (int index = 0; index < m_programs->count(); ++index)
        if (auto *card = qobject_cast<ZLVSearchProgramItemWidget *>(m_programs->itemAt(index)))
            cards << card;
    return cards;
}

void ZLVSearchPage::submit() {
    // m_searchText is left alone: searchText() goes on giving the text the page was opened with.
    m_viewModel->excuteSearch(m_field->text());
}

void ZLVSearchPage::rebuild() {
    if (!m_viewModel->searchModel())
        return;
    qInfo().noquote() << u"数据再一次加载了~"_s;
    m_loading->hide();
    m_scroll->show();

    // Every result starts its cards afresh: first group selected, episodes folded. Only the cards
    // near the view are made.
    m_programs->setItems(0, nullptr);
    // The list is emptied before this vector, because its height rule and its card function index
    // the vector unchecked and must not meet it half filled.
    m_programModels.clear();
    for (const Program &program : m_viewModel->searchModel()->programs)
        m_programModels.emplace_back(program);
    m_programs->setItems(int(m_programModels.size()), [this](int index) -> QWidget * {
        auto *card = new ZLVSearchProgramItemWidget(m_programModels[std::size_t(index)]);
        // The card changes its own copy of the view model. Storing that copy back lets a card that
        // is made again show the same group and folding. It must be stored before setCount(),
        // since the height rule reads the vector.
        connect(card, &ZLVSearchProgramItemWidget::viewModelChanged, this, [this, card, index] {
            m_programModels[std::size_t(index)] = card->viewModel();
            m_programs->setCount(int(m_programModels.size())); // the card's height may have changed
        });
        return card;
    });
    // The grid block is made once, with the first result, and follows later results itself.
    if (!m_gridView) {
        m_gridView = new ZLVSearchGridView(m_viewModel, m_programs->parentWidget());
        // The layout's last item is the stretch from the constructor. With the list at 0 and the
        // stretch at 1, count() - 1 is 1, which puts the grid block between them.
        m_column->insertWidget(m_column->count() - 1, m_gridView);
        m_gridView->show();
    }
    // A new result is read from its top, not at the place the previous one was left.
    m_scroll->verticalScrollBar()->setValue(0);
}
