/*
 * Shows the coin records page: a header picture with the balance and jump buttons laid over it,
 * and below them a box of tabs and record rows. The view model holds the data, and each of its
 * notifications makes rebuild() replace the whole scroll body. Clicks on a tab go back to the view
 * model by index, while the buttons jump and report straight away. No widget of the body is kept
 * in a member, so nothing has to be updated in place.
 */
#include "account/mine/ui/zlvcoinsdetailpage.h"

#include "account/mine/ui/zlvcoinspagekit.h"
#include "account/mine/ui/zlvminetaparea.h"
#include "account/mine/viewmodel/zlvcoinsdetailviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvvirtuallist.h"
#include "uikit/utils/zlvreportutil.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Used both as the list's item extent and as the row's fixed height; if they differed, rows would
// overlap or leave gaps.
constexpr int kRecordRowHeight = 90;
} // namespace

ZLVCoinsDetailPage::ZLVCoinsDetailPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"coinsDetailPage"_s);
    ZLVCoinsPageKit::fillPage(this);
    // Paired with the exit report in the destructor, under the same page name.
    ZLVReportUtil().setPg(kPageName).view();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ZLVCoinsPageKit::titleBar(this, u"Zelvo币明细"_s, QColor(0xF7, 0x70, 0x32)));
    m_scroll = ZLVCoinsPageKit::bodyScroll(u"coinsDetailScroll"_s, this);
    column->addWidget(m_scroll, 1);

    m_viewModel = std::make_unique<ZLVCoinsDetailViewModel>();
    m_viewModel->addListener(this, [this] { rebuild(); });
    // The first drawing does not wait for a notification; it needs m_scroll and m_viewModel, so it
    // comes last.
    rebuild();
}

ZLVCoinsDetailPage::~ZLVCoinsDetailPage() {
    ZLVReportUtil().setPg(kPageName).exit();
}

// A record without the value holds the text "null", which must not reach the screen: ("-20", true)
// shows "-20", ("null", false) shows nothing.
QString ZLVCoinsDetailPage::shownVariate(const QString &variate, bool hasVariate) {
    return hasVariate ? variate : QString();
}

void ZLVCoinsDetailPage::rebuild() {
    // buildBody() dereferences the layout, so this case has to return first.
    if (!m_viewModel->layoutModel()) {
        ZLVCoinsPageKit::replaceBody(
            m_scroll, ZLVCoinsPageKit::loadingLabel(u"加载数据..."_s, u"coinsDetailLoading"_s));
        return;
    }
    ZLVCoinsPageKit::replaceBody(m_scroll, buildBody());
}

QWidget *ZLVCoinsDetailPage::buildBody() {
    auto *body = new QWidget;
    body->setObjectName(u"coinsBody"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(body);
    // A grid with one used cell serves as a stack: picture, box and buttons share it, and the
    // margins given to placeAt() set their positions.
    auto *stack = new QGridLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *ground = new ZlvNetworkImage(header);
    ground->setObjectName(u"coinsHeaderPicture"_s);
    ground->setFit(ZlvNetworkImage::Fit::fitWidth);
    ground->setUrl(ZLVCoinsPageKit::resized(m_viewModel->layoutModel()->bgImageTop, 220, 160));
    stack->addWidget(ground, 0, 0, Qt::AlignTop);
    // Below the buttons in stacking order: the box never covers them.
    ZLVCoinsPageKit::placeAt(buildRecordsBox(), QMargins(10, 210, 10, 0), Qt::AlignTop, stack);

    const auto &count = m_viewModel->coinCount();
    // Until a balance is known the badge shows 0.
    ZLVCoinsPageKit::placeAt(
        ZLVCoinsPageKit::balanceBadge(u"assets/account/images/coins/zelvocoins_useable2.png"_s,
                                      count ? count->amount : 0, nullptr),
        QMargins(40, 50, 0, 0), Qt::AlignTop | Qt::AlignLeft, stack);
    const struct {
        const std::optional<ZLVZelvoCoinsLayoutButtonItem> &button;
        QString tag;
        QString name;
    } buttons[] = {
        {m_viewModel->ruleButton(), u"rule"_s, u"coinsRuleButton"_s},
        {m_viewModel->openVipButton(), u"openvip"_s, u"coinsOpenVipButton"_s},
        {m_viewModel->lotteryButton(), u"lottery"_s, u"coinsLotteryButton"_s},
    };
    // Holds the VIP and lottery buttons side by side. With both present they take 98 + 10 + 98 =
    // 206 pixels; if one is absent the other simply takes the first place.
    auto *pair = new QWidget;
    auto *pairRow = new QHBoxLayout(pair);
    pairRow->setContentsMargins(0, 0, 0, 0);
    pairRow->setSpacing(10);
    for (const auto &entry : buttons) {
        const bool rule = entry.tag == u"rule"_s;
        ZlvNetworkImage *picture =
            ZLVCoinsPageKit::pictureButton(entry.button, rule ? QSize(82, 31) : QSize(98, 36), nullptr);
        // No picture means no button to show, and the check must stay ahead of the dereference of
        // entry.button below.
        if (!picture)
            continue;
        picture->setObjectName(entry.name);
        // Copied because the click comes long after the local array is gone.
        const QString target = entry.button->eventTarget;
        const QString tag = entry.tag;
        connect(picture, &ZlvNetworkImage::clicked, this,
                [target, tag] { ZLVCoinsPageKit::jumpAndReport(target, kPageName, tag); });
        if (rule)
            ZLVCoinsPageKit::placeAt(picture, QMargins(0, 13, 0, 0), Qt::AlignTop | Qt::AlignRight, stack);
        else
            pairRow->addWidget(picture);
    }
    ZLVCoinsPageKit::placeAt(pair, QMargins(10, 160, 0, 0), Qt::AlignTop | Qt::AlignLeft, stack);

    column->addWidget(header);
    column->addSpacing(50);
    // Takes up spare height so that the header stays at the top on a tall window.
    column->addStretch(1);
    return body;
}

// Builds the tabs and the record list afresh from the view model, so the selected bar and the rows
// belong to the same state.
QWidget *ZLVCoinsDetailPage::buildRecordsBox() {
    ZlvCardBox *box = ZLVCoinsPageKit::framedBox(u"coinsRecordsBox"_s, nullptr);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(0);

    auto *tabs = new QHBoxLayout;
    const auto &titleItems = m_viewModel->titleItems();
    for (std::size_t index = 0; index < titleItems.size(); ++index) {
        const auto &item = titleItems[index];
        auto *tab = new ZLVMineTapArea(box);
        tab->setObjectName(u"coinsTab"_s);
        tab->setProperty("title", item.title);
        auto *tabColumn = new QVBoxLayout(tab);
        tabColumn->setContentsMargins(0, 6, 0, 6);
        tabColumn->setSpacing(4);
        tabColumn->addWidget(ZLVCoinsPageKit::label(item.title, u"color: black; font-size: 18px;"_s, tab), 0,
                             Qt::AlignHCenter);
        // An unselected tab keeps a transparent bar of the same size, so titles do not move when
        // the selection changes.
        auto *bar =
            new ZlvCardBox(item.selected ? QColor(0xff, 0xde, 0xc8) : QColor(Qt::transparent), 2, tab);
        bar->setFixedSize(70, 5);
        tabColumn->addWidget(bar, 0, Qt::AlignHCenter);
        // The handler owns its title and index, since item refers into the view model's list,
        // which may change before a click.
        const QString title = item.title;
        connect(tab, &ZLVMineTapArea::clicked, this, [this, index, title] {
            qInfo().noquote() << u"点击："_s + title;
            m_viewModel->clickTitleItem(index);
        });
        tabs->addWidget(tab, 1);
    }
    column->addLayout(tabs);

    // The page scrolls as a whole; only the rows near its view are made.
    auto *rows = new ZlvVirtualList(Qt::Vertical, box);
    rows->setObjectName(u"coinsRecordRows"_s);
    rows->setItemExtent(kRecordRowHeight);
    // The list calls this when it needs a row, so the records are fetched anew each time. The
    // count was fixed earlier, and an index past the present end yields no row: with 20 set and 5
    // left, index 7 gives null.
    rows->setItems(int(m_viewModel->records().size()), [this](int index) -> QWidget * {
        const auto &records = m_viewModel->records();
        return std::size_t(index) < records.size() ? buildRecordRow(records[std::size_t(index)]) : nullptr;
    });
    column->addWidget(rows);
    return box;
}

// Lays out description over date on the left, which takes the spare width, and the coin with its
// amount on the right.
QWidget *ZLVCoinsDetailPage::buildRecordRow(const ZlvZelvoCoinsDetailListModel &record) {
    auto *row = new ZlvCardBox;
    row->setObjectName(u"coinsRecordRow"_s);
    row->setFixedHeight(kRecordRowHeight);
    row->setBorder(QColor(0xF3, 0xE3, 0xE0), 1, Qt::BottomEdge);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(8, 0, 8, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    // Together with the stretch after the date, this centres the two texts in the fixed row
    // height.
    texts->addStretch(1);
    texts->addWidget(ZLVCoinsPageKit::label(record.description, u"color: black; font-size: 16px;"_s, row));
    texts->addWidget(ZLVCoinsPageKit::label(record.date, u"color: #8D8D8D; font-size: 12px;"_s, row));
    texts->addStretch(1);
    rowLayout->addLayout(texts, 1);
    auto *amount = new ZlvCardBox(QColor(0xfe, 0xf6, 0xef), 12, row);
    amount->setObjectName(u"coinsRecordAmount"_s);
    auto *amountRow = new QHBoxLayout(amount);
    amountRow->setContentsMargins(8, 2, 10, 2);
    amountRow->setSpacing(3);
    auto *coin = new QLabel(amount);
    coin->setPixmap(ZlvAssets::pixmap(u"assets/account/images/coins/zelvocoins.png"_s)
                        .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    coin->setFixedSize(20, 20);
    amountRow->addWidget(coin);
    // The colour is the same for gains and losses; only the text itself carries a sign.
    QLabel *variate =
        ZLVCoinsPageKit::label(shownVariate(record.variate, record.hasVariate),
                               u"color: #FFA59A; font-size: 14px; font-weight: bold;"_s, amount);
    variate->setObjectName(u"coinsRecordVariate"_s);
    amountRow->addWidget(variate);
    rowLayout->addWidget(amount, 0, Qt::AlignVCenter);
    return row;
}
