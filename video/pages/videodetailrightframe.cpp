/*
 * Fills a virtual list from the view model's right list. The constructor draws it once, then the
 * listener on that list draws it again at each notification. User state goes the other way: it is
 * passed to the view model, and a change this makes to the list comes back through the same
 * listener. Each drawing installs two rules that look up the same list by index, one giving an
 * entry's height from its type and one building its widget. Both switch on the same type numbers,
 * so a new kind of entry needs a case in both.
 */
#include "video/pages/videodetailrightframe.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvvirtuallist.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"
#include "video/pages/model/itemsummary.h"
#include "video/pages/videodetailpanels.h"
#include "video/pages/videodetailvm.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The two cover sizes go together: 170 × 108 / 190 is about 96.6, rounded to 97. Row heights in
// the extent rule are built on the second one.
constexpr int kCoverWidth = 170;
constexpr int kEntryCoverHeight = 97; // 170 × 108 / 190
const QColor kEntryPlayingBlue(0x21, 0x96, 0xF3);

// The open-VIP card keeps its shape (211 to 89) at whatever width the list gives it while its parts
// fit in it: the button (364 to 55 across the card less its insets, never lower than its caption)
// over the row of perks. In a narrow list the card grows just enough for them, so no icon runs into
// a caption or the button.
class OpenVipCard final : public QWidget {
public:
    // These insets are used twice, in the height sums below and as margins and spacing of the
    // layouts in _buildOpenVipWidget(). If the two uses differ, the computed height no longer fits
    // the parts.
    static constexpr int kTop = 28;
    static constexpr int kSide = 29;
    static constexpr int kGap = 6;
    static constexpr int kBottom = 8;

    explicit OpenVipCard(QWidget *parent)
        : QWidget(parent) {}
    // Until this is called the height functions know only the card's shape. The card does not take
    // ownership here; both widgets already belong to its widget tree.
    void setParts(QWidget *button, QWidget *perks) {
        m_button = button;
        m_perks = perks;
    }
    // The product comes before the division, as 55 / 364 alone would be 0 in integers. At a width
    // of 422 the button is (422 - 58) * 55 / 364 = 55 high, unless its caption needs more.
    [[nodiscard]] int buttonHeightForWidth(int width) const {
        const int shaped = (width - 2 * kSide) * 55 / 364;
        if (!m_button)
            return shaped;
        // The caption's font size comes from a style sheet, so the hint is right only after
        // polishing, which a card that was never shown has not had yet.
        m_button->ensurePolished();
        return std::max(shaped, m_button->minimumSizeHint().height());
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // At a width of 422 the shape gives 422 * 89 / 211 = 178. The insets take 28 + 6 + 8 = 42 and
    // a button of 55 brings that to 97, so the card grows only when the perks need more than 81.
    [[nodiscard]] int heightForWidth(int width) const override {
        const int shaped = width * 89 / 211;
        if (!m_perks)
            return shaped;
        m_perks->ensurePolished();
        // The perk captions wrap, so the row gets taller as it gets narrower and its height has to
        // be asked for at this width.
        const int perks = m_perks->hasHeightForWidth() ? m_perks->heightForWidth(width)
                                                       : m_perks->minimumSizeHint().height();
        return std::max(shaped, kTop + buttonHeightForWidth(width) + kGap + perks + kBottom);
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(211 * 2, heightForWidth(211 * 2)); }

protected:
    // A scrolling list does not ask for heights by width: the card keeps its shape itself.
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        if (m_button)
            m_button->setFixedHeight(buttonHeightForWidth(width()));
        // setFixedHeight() brings another resize event. The comparison ends the chain: the width
        // is unchanged then and the height already matches.
        if (height() != heightForWidth(width()))
            setFixedHeight(heightForWidth(width()));
    }

private:
    // Guarded pointers: if a part is deleted before the card, it reads as null and the height
    // functions leave it out.
    QPointer<QWidget> m_button;
    QPointer<QWidget> m_perks;
};

// One row of a recommended or video item: the cover, 18 of space, then the text column.
struct ItemRow {
    // The area is the tap target and the widget the builders return; the text layout is handed
    // over empty for them to fill.
    ZlvSectionTapArea *area = nullptr;
    QVBoxLayout *texts = nullptr;
};

ItemRow itemRow(const std::optional<QString> &cover, QWidget *parent) {
    ItemRow row;
    row.area = new ZlvSectionTapArea(parent);
    row.area->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row.area);
    // The 15 above the cover is counted in the extent rule too, which gives such a row 15 + 97 =
    // 112.
    layout->setContentsMargins(0, 15, 0, 0);
    layout->setSpacing(18);
    QWidget *picture = VideoDetailPanels::buildPlaceholder(cover, row.area);
    picture->setFixedSize(kCoverWidth, kEntryCoverHeight);
    layout->addWidget(picture, 0, Qt::AlignTop);
    auto *column = new QWidget(row.area);
    // The column is as high as the cover, so the stretch the builders add pushes the last text
    // down to the cover's lower edge.
    column->setFixedHeight(kEntryCoverHeight);
    // Mouse events pass through the texts to the area, so a tap on them counts as a tap on the
    // row.
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    row.texts = new QVBoxLayout(column);
    row.texts->setContentsMargins(0, 0, 0, 0);
    row.texts->setSpacing(0);
    layout->addWidget(column, 1, Qt::AlignTop);
    return row;
}
} // namespace

VideoDetailRightFrame::VideoDetailRightFrame(VideoDetailVM &viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"rightFrame"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new ZlvScrollArea(this);
    m_scroll->setObjectName(u"rightList"_s);
    // It has no parent yet; setWidget() below hands it to the scroll area.
    m_content = new QWidget();
    m_content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_entries = new ZlvVirtualList(Qt::Vertical, m_content);
    m_entries->setContentsMargins(10, 10, 29, 30);
    column->addWidget(m_entries);
    column->addStretch(1);
    m_scroll->setWidget(m_content);
    m_scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scroll);
    // This listener is in place before _buildRightFrame() first runs, so a card inserted or
    // removed by that call already leads to a new drawing.
    m_viewModel.notifier().rightList().addListener(this, [this] { _buildRightList(); });
    _buildRightList();
    ZLVUserInfoViewModel::shareInstance().addListener(this, [this] { _buildRightFrame(); });
    _buildRightFrame();
}

VideoDetailRightFrame::~VideoDetailRightFrame() = default;

void VideoDetailRightFrame::_buildRightFrame() {
    // The list redraws itself when the view model changes it.
    m_viewModel.userStateChange(ZLVUserInfoViewModel::shareInstance());
}

// Indexes for which the list has no widget are skipped, so a position in the result is not an
// index into the right list.
QList<QWidget *> VideoDetailRightFrame::entries() const {
    QList<QWidget *> out;
    for (int i = 0; i < m_entries->count(); ++i)
        if (QWidget *widget = m_entries->itemAt(i))
            out << widget;
    return out;
}

void VideoDetailRightFrame::_buildRightList() {
    // Only the entries near the view are drawn; each kind has a known height.
    const auto list = m_viewModel.notifier().rightList().value();
    // A throwaway label measures one title line; the 18 added is the top margin that
    // _buildItemsTitle() gives the real one. Change the font size or the margin in both places.
    const std::unique_ptr<QWidget> probe(
        VideoDetailPanels::text(u"猜你喜欢"_s, 18, VideoDetailPanels::fontColor(), 1, nullptr));
    const int titleHeight = probe->sizeHint().height() + 18;
    // The open-VIP card's height at a width, as a card itself takes it.
    const std::shared_ptr<QWidget> vipCard(_buildOpenVipWidget());
    // The builder makes the card a child of m_content. It is detached so that the shared pointer
    // is its only owner; otherwise m_content could delete it first and the pointer a second time.
    // The extent rule's copy keeps it alive for measuring.
    vipCard->setParent(nullptr);
    // The old items go before the rule changes. The new rule indexes its list without a bounds
    // check, so an index left from a longer list would run past the end.
    m_entries->setItems(0, nullptr);
    m_entries->setExtentRule([list, titleHeight, vipCard](int index, int width) {
        const auto &entry = (*list)[std::size_t(index)];
        // A null entry is read as 2, which has no case, so it falls to the default here and in the
        // builder below: no height and no widget.
        switch (entry ? entry->getItemType() : 2) {
        case -1:
            return vipCard->heightForWidth(width);
        case -2:
            return titleHeight;
        case 0:
        case 1:
            return 15 + kEntryCoverHeight;
        default:
            return 0; // takes no room
        }
    });
    // An absent list gives a count of 0, so there is no index to look up. The casts rest on
    // getItemType() alone: -2 has to be an ItemSummary, 0 an ItemRecommend and 1 a VideoInfo.
    m_entries->setItems(list ? int(list->size()) : 0, [this, list](int index) -> QWidget * {
        const auto &entry = (*list)[std::size_t(index)];
        switch (entry ? entry->getItemType() : 2) {
        case -1:
            return _buildOpenVipWidget();
        case -2:
            return _buildItemsTitle(static_cast<const ItemSummary &>(*entry).title());
        case 0:
            return _buildRecommendItem(static_cast<const ItemRecommend &>(*entry));
        case 1:
            return _buildRecommendVideoItem(static_cast<const VideoInfo &>(*entry));
        default:
            return nullptr;
        }
    });
}

// Makes a card for the list and also the one _buildRightList() keeps for measuring, so both come
// to the same height at the same width.
QWidget *VideoDetailRightFrame::_buildOpenVipWidget() {
    auto *shape = new OpenVipCard(m_content);
    shape->setObjectName(u"openVipCard"_s);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    shape->setSizePolicy(policy);
    auto *shapeLayout = new QVBoxLayout(shape);
    shapeLayout->setContentsMargins(0, 0, 0, 0);
    auto *card = new ZlvGradientBox(QColor(0xFF, 0xEF, 0xCF), QColor(0xFF, 0xDF, 0x9D), 12, shape);
    shapeLayout->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, OpenVipCard::kTop, 0, OpenVipCard::kBottom);
    column->setSpacing(OpenVipCard::kGap);
    auto *buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(OpenVipCard::kSide, 0, OpenVipCard::kSide, 0);
    auto *button = new ZlvSectionTapArea(card);
    button->setObjectName(u"openVipButton"_s);
    button->setCursor(Qt::PointingHandCursor);
    // The token is read at the tap and not when the card is built, so a card drawn before a
    // sign-in still leads to the right page.
    button->setOnTap([] {
        ZLVMethodChannel::instance().excuteJumpWithAppPath(
            ZLVUserInfoViewModel::shareInstance().token().isEmpty() ? u"mine/tologin"_s : u"mine/vipBuy"_s);
    });
    auto *fill = new ZlvGradientBox(QColor(0xFD, 0xD4, 0x65), QColor(0xFC, 0xA6, 0x3C), 4, button);
    fill->setDirection(ZlvGradientBox::Direction::topToBottom);
    // The fill covers the whole button; without this attribute it would lie between the pointer
    // and the tap area.
    fill->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *buttonLayout = new QVBoxLayout(button);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addWidget(fill);
    auto *fillLayout = new QVBoxLayout(fill);
    fillLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = ZlvPlainText::label(u"立即开通VIP会员"_s, fill);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(u"color: #906018; font-size: 20px; font-weight: 500;"_s);
    fillLayout->addWidget(caption);
    buttonRow->addWidget(button);
    column->addLayout(buttonRow);

    auto *perks = new QWidget(card);
    perks->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(perks);
    row->setContentsMargins(19, 0, 0, 0);
    row->setSpacing(0);
    const std::pair<QString, QString> entries[] = {
        {u"assets/video/images/zop_icon_qxk.png"_s, u"新动画抢先看"_s},
        {u"assets/video/images/zop_icon_ad.png"_s, u"跳过广告"_s},
        {u"assets/video/images/zop_icon_download.png"_s, u"缓存特权"_s},
    };
    for (const auto &[asset, label] : entries) {
        auto *perk = new QWidget(perks);
        auto *perkColumn = new QVBoxLayout(perk);
        perkColumn->setContentsMargins(0, 0, 0, 0);
        perkColumn->setSpacing(2);
        // This stretch and the one after the caption keep icon and text centred as a pair when the
        // row is higher than they need.
        perkColumn->addStretch(1);
        auto *icon = new QLabel(perk);
        icon->setPixmap(ZlvAssets::pixmap(asset, QSize(27, 27), icon->devicePixelRatioF()));
        icon->setFixedSize(27, 27);
        perkColumn->addWidget(icon, 0, Qt::AlignHCenter);
        // A column narrower than its caption takes it on two lines.
        QLabel *perkText = ZlvPlainText::label(label, perk);
        perkText->setStyleSheet(u"color: #906018; font-size: 12px;"_s);
        perkText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        perkText->setWordWrap(true);
        perkColumn->addWidget(perkText);
        perkColumn->addStretch(1);
        // Equal stretches share the row: at a card width of 422 each perk gets about (422 - 19) /
        // 3 = 134.
        row->addWidget(perk, 1);
    }
    column->addWidget(perks, 1);
    // Handed over last, once both parts have their contents, since the card's height is computed
    // from their hints.
    shape->setParts(button, perks);
    return shape;
}

QWidget *VideoDetailRightFrame::_buildItemsTitle(const QString &title) {
    auto *label = VideoDetailPanels::text(title, 18, VideoDetailPanels::fontColor(), 1, m_content);
    label->setObjectName(u"itemsTitle"_s);
    label->setContentsMargins(0, 18, 0, 0);
    return label;
}

QWidget *VideoDetailRightFrame::_buildRecommendItem(const ItemRecommend &item) {
    ItemRow row = itemRow(item.coverUrl, m_content);
    row.area->setObjectName(u"recommendItem"_s);
    // The mode decides what the two small lines show: subtitle and duration in education mode,
    // otherwise an empty line and the topic title.
    const bool education = m_viewModel.isEducation();
    row.texts->addWidget(VideoDetailPanels::text(item.title.value_or(QString()), 16,
                                                 VideoDetailPanels::fontColor(), 2, row.area));
    row.texts->addSpacing(4);
    row.texts->addWidget(VideoDetailPanels::text(education ? item.subTitle.value_or(QString()) : QString(),
                                                 12, QColor(0x9B, 0x9B, 0x9B), 1, row.area));
    row.texts->addStretch(1);
    auto *third = VideoDetailPanels::text(education ? item.duration() : item.topicTitle.value_or(QString()),
                                          12, VideoDetailPanels::fontColor(), 1, row.area);
    third->setObjectName(u"itemBottomText"_s);
    row.texts->addWidget(third);
    // Id and type are copied into the handler, which may run long after the reference to the item
    // has ended. An item without an id ignores the tap.
    row.area->setOnTap([this, itemId = item.itemId, type = item.type] {
        if (!itemId)
            return;
        // The switch has to precede the load, which is meant to run with the new setting. The mode
        // is asked for again here because it can change after the row was built.
        if (m_viewModel.isEducation() && type == 0)
            m_viewModel.updateRepository(false);
        m_viewModel.loadVideoInfo(*itemId);
    });
    return row.area;
}

QWidget *VideoDetailRightFrame::_buildRecommendVideoItem(const VideoInfo &item) {
    ItemRow row = itemRow(item.alyUrl, m_content);
    row.area->setObjectName(u"recommendVideoItem"_s);
    // The mark is fixed when the row is built and moves only when rows are built again. It
    // compares alyId, while the tap below loads by id.
    const bool playing = m_viewModel.isPlaying(item.alyId);
    row.area->setProperty("playing", playing);
    row.texts->addWidget(VideoDetailPanels::text(item.title.value_or(QString()), 16,
                                                 playing ? kEntryPlayingBlue : VideoDetailPanels::fontColor(),
                                                 2, row.area));
    row.texts->addSpacing(4);
    row.texts->addWidget(VideoDetailPanels::text(item.descript.value_or(QString()), 12,
                                                 VideoDetailPanels::fontColor(), 1, row.area));
    row.texts->addStretch(1);
    auto *bottom =
        playing ? VideoDetailPanels::text(u"正在播放"_s, 0, VideoDetailPanels::fontColor(), 1, row.area)
                : VideoDetailPanels::text(item.duration(), 12, VideoDetailPanels::fontColor(), 1, row.area);
    bottom->setObjectName(u"itemBottomText"_s);
    row.texts->addWidget(bottom);
    // The playing row has the same handler, so a tap on it loads its video again.
    row.area->setOnTap([this, id = item.id] {
        if (id)
            m_viewModel.loadVideoInfo(*id);
    });
    return row.area;
}
