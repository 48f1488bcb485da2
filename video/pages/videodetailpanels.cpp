/*
 * Builds the parts of the detail page from the view model: title row, summary and introduction,
 * episode strips, earlier shows and surrounding videos. What can change sits in a
 * ValueListenableBuilder over the notifiers it reads, so a change discards the old widgets and
 * draws new ones from the current values. Taps run the other way, into the view model or the
 * introduction flag. The card strips share one path: cardStrip lays out the band, and for a card,
 * card comes first, then addText, then finish. The view model is captured by reference throughout
 * and must outlive the widgets.
 */
#include "video/pages/videodetailpanels.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"
#include "video/pages/utils/valuelistenablebuilder.h"
#include "video/pages/utils/videoinfoutils.h"
#include "video/pages/videodetailvm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kCollection = u"assets/video/images/zop_icon_collection.png"_s;
const QString kNoCollection = u"assets/video/images/zop_icon_no_collection.png"_s;
const QString kPlayCount = u"assets/video/images/zop_icon_play_count.png"_s;
const QString kPlaceholder = u"assets/video/images/zop_icon_placeholder.png"_s;
constexpr QRgb kPlaceholderFill = 0xFFEDEDED;
const QColor kPlayingBlue(0x21, 0x96, 0xF3);
constexpr int kCoverHeight = 92; // 162 to 92
constexpr int kCardStripHeight = 180;

// Short names for the free helpers in this namespace; inside the class's own methods the
// unqualified names mean the class's statics.
QColor fontColor() {
    return VideoDetailPanels::fontColor();
}

ZlvElidedLabel *text(const QString &value, int pixelSize, const QColor &color, int maxLines,
                     QWidget *parent) {
    return VideoDetailPanels::text(value, pixelSize, color, maxLines, parent);
}

// A view without height: the builder still has a widget to hold, but the panel takes no vertical
// room of its own.
QWidget *nothing(QWidget *parent) {
    auto *empty = new QWidget(parent);
    empty->setFixedHeight(0);
    return empty;
}

// The episodes of the current programme, drawn by `draw` whenever they or the current record
// change (the playing work is the current record's); nothing while there are none.
QWidget *
worksBuilder(VideoDetailVM &viewModel, QWidget *parent,
             std::function<QWidget *(std::shared_ptr<const VideoInfoList> works, QWidget *context)> draw) {
    // The list is read at each redraw, not captured when the builder is made, so `draw` gets the
    // one current at that moment. `draw` is not called with a null or empty list.
    return new ValueListenableBuilder(
        {&viewModel.notifier().selectedWorks(), &viewModel.notifier().videoInfo()},
        [&viewModel, draw = std::move(draw)](QWidget *context) -> QWidget * {
            auto works = viewModel.notifier().selectedWorks().value();
            if (!works || works->empty())
                return nothing(context);
            return draw(std::move(works), context);
        },
        parent);
}

// An absent id makes the tap do nothing.
void load(VideoDetailVM &viewModel, const std::optional<QString> &id) {
    if (id)
        viewModel.loadVideoInfo(*id);
}

// A heading and a horizontal list of cards, the shared form of the three card strips.
struct CardStripForm {
    int spaceAbove = 19;
    QString heading;
    int headingLeft = 16;
    // Split between two places: left and right become the strip's own padding, which belongs to
    // its scrolled content, while top and bottom become margins of the band around it.
    QMargins inner;
};

// `builder` makes the card for an index below `count`, and `offset` is the first scroll position
// in pixels. The caller names the returned box, as the strip and the heading inside carry the same
// object names in all card strips.
QWidget *cardStrip(const CardStripForm &form, int count, ZlvHorizontalStrip::Builder builder, int offset,
                   QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, form.spaceAbove, 0, 0);
    column->setSpacing(0);
    // An empty heading gets no label at all, so the band moves up into its place.
    if (!form.heading.isEmpty()) {
        auto *heading = text(form.heading, 18, fontColor(), 1, box);
        heading->setContentsMargins(form.headingLeft, 0, 0, 0);
        heading->setObjectName(u"stripHeading"_s);
        column->addWidget(heading);
    }
    auto *band = new QWidget(box);
    // The height is fixed for the whole band, so the inner margins are taken out of it: 180 less
    // 18 above and 20 below leaves the strip 142, of which a cover of 92 leaves 50 for the texts.
    band->setFixedHeight(kCardStripHeight);
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, form.inner.top(), 0, form.inner.bottom());
    auto *strip = new ZlvHorizontalStrip(band);
    strip->setObjectName(u"cardStrip"_s);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setItemExtent(VideoDetailPanels::kCardWidth);
    strip->setSpacing(VideoDetailPanels::kCardSpacing);
    strip->setPadding(form.inner.left(), form.inner.right());
    strip->setItems(count, std::move(builder));
    bandLayout->addWidget(strip);
    column->addWidget(band);
    // Comes after the extent, the padding and the items, because a scroll bar clamps its value to
    // the range it has at that moment.
    VideoDetailPanels::scrollStripTo(strip, offset);
    return box;
}

// One card: the cover with its chip, then the texts below it.
ZlvSectionTapArea *card(const std::optional<QString> &cover, QWidget *chip, std::function<void()> onTap) {
    auto *area = new ZlvSectionTapArea();
    area->setObjectName(u"videoCard"_s);
    // Without auto fill the Window colour set below would not be painted, and the card would show
    // whatever lies behind it.
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().cardBackgroundColor());
    area->setPalette(palette);
    area->setCursor(Qt::PointingHandCursor);
    area->setOnTap(std::move(onTap));
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *picture = VideoDetailPanels::buildPlaceholder(cover, area);
    picture->setFixedSize(VideoDetailPanels::kCardWidth, kCoverHeight);
    column->addWidget(picture);
    // The chip may be null, for a type without a label or a strip without chips. It is in no
    // layout: parented after the cover's own layers it lies above them, and its position is set by
    // hand, 10 pixels from the right edge. adjustSize has to run before move, since the left
    // position is worked out from the chip's width.
    if (chip) {
        chip->setParent(picture);
        chip->adjustSize();
        chip->move(VideoDetailPanels::kCardWidth - 10 - chip->width(), 0);
    }
    return area;
}

// `left` and `top` are margins inside the label, as the card's column has no spacing. The cast
// relies on `area` coming from card(), which gives it a QVBoxLayout.
void addText(ZlvSectionTapArea *area, ZlvElidedLabel *label, int left, int top) {
    label->setParent(area);
    label->setContentsMargins(left, top, 5, 0);
    static_cast<QVBoxLayout *>(area->layout())->addWidget(label);
}

// The stretch takes the height left over, which keeps the texts right below the cover. It belongs
// after the last addText: a text added later would land beneath the stretch, at the bottom of the
// card.
void finish(ZlvSectionTapArea *area) {
    static_cast<QVBoxLayout *>(area->layout())->addStretch(1);
}
} // namespace

// Read from the theme at each call, but a finished widget keeps the colour it was given until its
// panel is drawn again.
QColor VideoDetailPanels::fontColor() {
    return ZLVThemeManager::shareInstance().fontColor();
}

ZlvElidedLabel *VideoDetailPanels::text(const QString &value, int pixelSize, const QColor &color,
                                        int maxLines, QWidget *parent) {
    auto *label = new ZlvElidedLabel(value, parent);
    QFont font = label->font();
    // QFont accepts only pixel sizes above zero; with 0 or less the label keeps the font size it
    // already has.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setColor(color);
    label->setMaxLines(maxLines);
    // Lets a click on the text fall through to the tap area beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void VideoDetailPanels::scrollStripTo(ZlvHorizontalStrip *strip, int offset) {
    // The position is set twice: at once, in case the strip already has its range, and again from
    // the event loop, when a layout may have widened a range that cut the first value short.
    strip->horizontalScrollBar()->setValue(offset);
    // Laid out for its real width only once shown.
    QTimer::singleShot(0, strip, [strip = QPointer<ZlvHorizontalStrip>(strip), offset] {
        // A redraw can delete the strip before the timer fires. As the timer's context object it
        // then takes the call with it, and the guarded pointer covers the same case.
        if (strip)
            strip->horizontalScrollBar()->setValue(offset);
    });
}

QWidget *VideoDetailPanels::buildPlaceholder(const std::optional<QString> &url, QWidget *parent) {
    // Until the cover has come (and where it cannot), a light grey box with the picture mark in
    // its middle; the cover fades in over both.
    auto *box = new ZlvCardBox(QColor::fromRgba(kPlaceholderFill), 4, parent);
    // The cover sits inside a card's tap area, so clicks must pass through it to reach the card.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layers = new QGridLayout(box);
    layers->setContentsMargins(0, 0, 0, 0);
    auto *mark = new QLabel(box);
    mark->setObjectName(u"coverPlaceholder"_s);
    mark->setPixmap(ZlvAssets::pixmap(kPlaceholder, QSize(64, 64), mark->devicePixelRatioF()));
    layers->addWidget(mark, 0, 0, Qt::AlignCenter);
    // An absent address is passed as an empty text. Image and mark share the same grid cell, which
    // is what lets one cover the other.
    auto *image = new ZlvNetworkImage(url.value_or(QString()), QString(), box);
    image->setObjectName(u"cover"_s);
    image->setFit(ZlvNetworkImage::Fit::cover);
    image->setCornerRadius(4);
    // With its size hint ignored, the picture's own dimensions do not push the box larger; the box
    // gets its size from the caller, as card() does with a fixed one.
    image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layers->addWidget(image, 0, 0);
    // Keeps the image above the mark in the stacking order, so that a loaded cover hides it.
    image->raise();
    return box;
}

QWidget *VideoDetailPanels::labelChip(const std::optional<QString> &videoType, int pixelSize,
                                      const QColor &textColor, QWidget *parent) {
    const QString label = VideoInfoUtils::getLabel(videoType);
    // A type without a label has no chip; callers must expect null, as card() and the title row
    // do.
    if (label.isEmpty())
        return nullptr;
    const auto [left, right] = VideoInfoUtils::getLabelBgColor(videoType);
    auto *chip = new ZlvGradientBox(left, right, 4, parent);
    chip->setObjectName(u"labelChip"_s);
    chip->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(chip);
    layout->setContentsMargins(4, 1, 4, 2);
    QLabel *textLabel = ZlvPlainText::label(label, chip);
    textLabel->setStyleSheet(u"color: %1; font-size: %2px;"_s.arg(textColor.name()).arg(pixelSize));
    layout->addWidget(textLabel);
    // Keeps the chip at the size of its text, where a layout with room to spare could otherwise
    // stretch it.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

// `collected` only picks the icon and the property. The tap does not flip the icon itself: a new
// one is drawn when the notifier behind it changes.
QWidget *VideoDetailPanels::buildCollectionUI(VideoDetailVM &viewModel, bool collected, QWidget *parent) {
    auto *area = new ZlvSectionTapArea(parent);
    area->setObjectName(u"collectionIcon"_s);
    area->setProperty("collected", collected);
    area->setCursor(Qt::PointingHandCursor);
    // The icon is 23 wide with 15 on either side, which makes 53 of tappable width; the 15 returns
    // as the icon's left position below.
    area->setFixedSize(23 + 30, 23);
    auto *icon = new QLabel(area);
    icon->setPixmap(
        ZlvAssets::pixmap(collected ? kCollection : kNoCollection, QSize(23, 23), icon->devicePixelRatioF()));
    icon->setGeometry(15, 0, 23, 23);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->setOnTap([&viewModel] {
        // The token is looked up at the tap, not when the icon is built, so a login made in
        // between counts. Without a token the tap opens the login route and leaves the collection
        // as it is.
        if (!ZLVUserInfoViewModel::shareInstance().token().isEmpty())
            viewModel.toggleCollection();
        else
            ZLVMethodChannel::instance().excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() +
                                                                 u"mine/tologin"_s);
    });
    return area;
}

// Two builders are nested here so that a change of the collected flag redraws just the icon, while
// a new record redraws the whole row, its inner builder included.
QWidget *VideoDetailPanels::buildVideoInfo1(VideoDetailVM &viewModel, bool isPortrait, QWidget *parent) {
    return new ValueListenableBuilder(
        {&viewModel.notifier().videoInfo()},
        [&viewModel, isPortrait](QWidget *context) -> QWidget * {
            auto *row = new QWidget(context);
            row->setObjectName(u"videoInfo1"_s);
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(isPortrait ? 16 : 26, 19, 0, 0);
            layout->setSpacing(0);
            // The gap of 10 is added together with the chip, so a title without one starts right
            // at the margin.
            if (QWidget *chip = labelChip(viewModel.videoType(), 12, Qt::white, row)) {
                layout->addWidget(chip, 0, Qt::AlignVCenter);
                layout->addSpacing(10);
            }
            auto *title = text(viewModel.title(), 20, fontColor(), 1, row);
            title->setObjectName(u"videoTitle"_s);
            // The stretch factor gives the title all the width left over, which pushes the
            // collection icon to the right edge.
            layout->addWidget(title, 1);
            layout->addWidget(new ValueListenableBuilder(
                {&viewModel.notifier().collected()},
                [&viewModel](QWidget *inner) {
                    return buildCollectionUI(viewModel, viewModel.isCollection(), inner);
                },
                row));
            return row;
        },
        parent);
}

// The panel itself stays; the summary row and the introduction are separate builders inside it, so
// opening the introduction does not redraw the row. `showIntroduction` belongs to the caller and
// is captured by reference, so it must outlive the panel.
QWidget *VideoDetailPanels::buildVideoInfo2(VideoDetailVM &viewModel,
                                            ZlvValueNotifier<bool> &showIntroduction, bool isPortrait,
                                            QWidget *parent) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"videoInfo2"_s);
    auto *column = new QVBoxLayout(panel);
    // Portrait has no right margin here because the row and the introduction each bring their own
    // 15.
    column->setContentsMargins(isPortrait ? 16 : 26, 18, isPortrait ? 0 : 26, 0);
    column->setSpacing(0);
    // The summary counts the episodes, so it follows their list as well as the record.
    column->addWidget(new ValueListenableBuilder(
        {&viewModel.notifier().videoInfo(), &viewModel.notifier().selectedWorks()},
        [&viewModel, &showIntroduction, isPortrait](QWidget *context) -> QWidget * {
            auto *row = new QWidget(context);
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto *icon = new QLabel(row);
            icon->setPixmap(ZlvAssets::pixmap(kPlayCount, QSize(16, 16), icon->devicePixelRatioF()));
            icon->setFixedSize(16, 16);
            layout->addWidget(icon);
            auto *heat = text(viewModel.videoHeat(), 14, fontColor(), 1, row);
            heat->setObjectName(u"playCount"_s);
            layout->addWidget(heat);
            layout->addSpacing(16);
            auto *summary = text(viewModel.getPlayingSummary(), 14, fontColor(), 1, row);
            summary->setObjectName(u"episodeSummary"_s);
            layout->addWidget(summary);
            // The place of the stretch decides where the toggle goes: before it in portrait, which
            // moves the toggle to the right edge, and after it otherwise, which keeps the toggle
            // beside the summary.
            if (isPortrait)
                layout->addStretch(1);
            auto *toggle = new ZlvSectionTapArea(row);
            toggle->setObjectName(u"introductionToggle"_s);
            toggle->setCursor(Qt::PointingHandCursor);
            auto *toggleLayout = new QHBoxLayout(toggle);
            toggleLayout->setContentsMargins(0, 0, 0, 0);
            QLabel *toggleText = ZlvPlainText::label(u"  简介 >"_s, toggle);
            toggleText->setAttribute(Qt::WA_TransparentForMouseEvents);
            toggleLayout->addWidget(toggleText);
            // Flipping the flag is all the tap does; the builder below listens to it and shows or
            // drops the text.
            toggle->setOnTap([&showIntroduction] { showIntroduction.setValue(!showIntroduction.value()); });
            layout->addWidget(toggle);
            if (isPortrait)
                layout->addSpacing(15);
            else
                layout->addStretch(1);
            return row;
        },
        panel));
    column->addWidget(new ValueListenableBuilder(
        {&showIntroduction, &viewModel.notifier().videoInfo()},
        [&viewModel, &showIntroduction](QWidget *context) -> QWidget * {
            // Returning null leaves the builder without a view while the introduction is closed.
            // Listening to the record as well keeps an open introduction in step when another
            // video is loaded.
            if (!showIntroduction.value())
                return nullptr;
            auto *intro = text(viewModel.introduction(), 14, fontColor(), 0, context);
            intro->setObjectName(u"introduction"_s);
            intro->setContentsMargins(0, 6, 15, 0);
            return intro;
        },
        panel));
    return panel;
}

QWidget *VideoDetailPanels::buildVideoInfo3(VideoDetailVM &viewModel, QWidget *parent) {
    return worksBuilder(
        viewModel, parent,
        [&viewModel](std::shared_ptr<const VideoInfoList> works, QWidget *context) -> QWidget * {
            auto *box = new QWidget(context);
            box->setObjectName(u"episodeStrip"_s);
            // 54 less the 16 above leaves cells 38 high. The number tile of 28 starts at 10 and
            // ends at the bottom, while the badge covers 0 to 16, so the two overlap by 6 pixels.
            box->setFixedHeight(54);
            auto *layout = new QVBoxLayout(box);
            layout->setContentsMargins(0, 16, 0, 0);
            auto *strip = new ZlvHorizontalStrip(box);
            strip->setFrameShape(QFrame::NoFrame);
            strip->setItemExtent(kEpisodeCell);
            strip->setSpacing(0);
            strip->setPadding(26, 26);
            // The lambda shares ownership of the list, so a cell made later, on scrolling, still
            // indexes the list its count came from, even if the notifier holds a new one by then.
            strip->setItems(int(works->size()), [&viewModel, works](int index) -> QWidget * {
                const auto &held = (*works)[std::size_t(index)];
                // A null entry still yields an empty cell, so the episodes after it keep their
                // index and their number.
                if (!held)
                    return new QWidget();
                const VideoInfo &work = *held;
                auto *cell = new ZlvSectionTapArea();
                cell->setObjectName(u"episodeCell"_s);
                cell->setCursor(Qt::PointingHandCursor);
                // The playing episode is recognised by alyId, whereas a tap loads by id; the two
                // are not interchangeable.
                const bool playing = viewModel.isPlaying(work.alyId);
                cell->setProperty("playing", playing);
                const QColor start = playing ? QColor(0xFF, 0x92, 0x0F) : QColor(0x44, 0x43, 0x4A);
                // Equal ends make a flat grey tile; the playing episode alone gets a gradient.
                const QColor end = playing ? QColor(0xFE, 0x4D, 0x2D) : start;
                auto *number = new ZlvGradientBox(start, end, 4, cell);
                number->setGeometry(0, 38 - 28, 48, 28);
                number->setAttribute(Qt::WA_TransparentForMouseEvents);
                auto *numberLayout = new QHBoxLayout(number);
                numberLayout->setContentsMargins(0, 0, 0, 0);
                // The number is the position in the list, not a field of the record: index 0 shows
                // as 1.
                QLabel *digits = ZlvPlainText::label(QString::number(index + 1), number);
                digits->setAlignment(Qt::AlignCenter);
                digits->setStyleSheet(u"color: white;"_s);
                numberLayout->addWidget(digits);
                // Just two types are marked in these small cells; a type such as TICKETVIDEO,
                // which has a chip on a card, gets no badge here.
                const QString badge = work.videoType == u"VIPVIDEO"_s   ? u"VIP"_s
                                      : work.videoType == u"PAYVIDEO"_s ? u"付费"_s
                                                                        : QString();
                if (!badge.isEmpty()) {
                    auto *mark =
                        new ZlvGradientBox(QColor(0xE4, 0xB6, 0x59), QColor(0xE4, 0xB6, 0x59), 2, cell);
                    mark->setObjectName(u"episodeBadge"_s);
                    mark->setGeometry(kEpisodeCell - 26, 0, 26, 16);
                    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
                    auto *markLayout = new QHBoxLayout(mark);
                    markLayout->setContentsMargins(0, 0, 0, 0);
                    QLabel *markText = ZlvPlainText::label(badge, mark);
                    markText->setAlignment(Qt::AlignCenter);
                    markText->setStyleSheet(u"color: white; font-size: 10px;"_s);
                    markLayout->addWidget(markText);
                }
                // The id is copied into the tap handler, so it does not depend on the record
                // staying alive.
                cell->setOnTap([&viewModel, id = work.id] { load(viewModel, id); });
                return cell;
            });
            layout->addWidget(strip);
            const int playing = viewModel.getPlayVideoIndex(viewModel.alyId());
            // With no spacing between cells the offset is a plain product: index 3 scrolls by
            // three cells, putting the fourth at the left apart from the padding. An index of 0 or
            // below starts at the beginning.
            scrollStripTo(strip, playing > 0 ? playing * kEpisodeCell : 0);
            return box;
        });
}

// The same episodes as the numbered strip, drawn as cards with cover and title. It follows the
// same two notifiers through worksBuilder, so the highlight moves when the current record changes.
QWidget *VideoDetailPanels::buildPortraitSelectedWorks(VideoDetailVM &viewModel, QWidget *parent) {
    return worksBuilder(
        viewModel, parent,
        [&viewModel](std::shared_ptr<const VideoInfoList> works, QWidget *context) -> QWidget * {
            const int playing = viewModel.getPlayVideoIndex(viewModel.alyId());
            QWidget *strip = cardStrip(
                {19, u"选集"_s, 16, QMargins(16, 18, 16, 20)}, int(works->size()),
                [&viewModel, works](int index) -> QWidget * {
                    const auto &held = (*works)[std::size_t(index)];
                    if (!held)
                        return new QWidget();
                    const VideoInfo &work = *held;
                    // The chip is made without a parent because the cover it belongs on does not
                    // exist yet; card() adopts it.
                    auto *area = card(work.alyUrl, labelChip(work.videoType, 9, Qt::white, nullptr),
                                      [&viewModel, id = work.id] { load(viewModel, id); });
                    const bool isPlaying = viewModel.isPlaying(work.alyId);
                    area->setProperty("playing", isPlaying);
                    addText(area,
                            text(work.title.value_or(QString()), 13, isPlaying ? kPlayingBlue : fontColor(),
                                 2, area),
                            10, 5);
                    finish(area);
                    return area;
                },
                playing > 0 ? playing * kCardWidth : 0, context);
            strip->setObjectName(u"selectedWorks"_s);
            return strip;
        });
}

// Redraws with its own list alone, as no card here depends on what is playing. It therefore has no
// highlight and starts at the left end.
QWidget *VideoDetailPanels::buildHistoryShows(VideoDetailVM &viewModel, QWidget *parent) {
    return new ValueListenableBuilder(
        {&viewModel.notifier().historyShows()},
        [&viewModel](QWidget *context) -> QWidget * {
            const auto shows = viewModel.notifier().historyShows().value();
            if (!shows || shows->empty())
                return nothing(context);
            QWidget *strip = cardStrip(
                {19, u"往季节目"_s, 16, QMargins(12, 18, 12, 20)}, int(shows->size()),
                [&viewModel, shows](int index) -> QWidget * {
                    const auto &held = (*shows)[std::size_t(index)];
                    if (!held)
                        return new QWidget();
                    const ItemRecommend &show = *held;
                    // These cards have no chip, and a tap loads the show's itemId through the same
                    // call the episodes use.
                    auto *area =
                        card(show.coverUrl, nullptr, [&viewModel, id = show.itemId] { load(viewModel, id); });
                    addText(area, text(show.title.value_or(QString()), 14, fontColor(), 2, area), 5, 10);
                    finish(area);
                    return area;
                },
                0, context);
            strip->setObjectName(u"historyShows"_s);
            return strip;
        },
        parent);
}

// Unlike the episode and earlier-show strips, this one does not collapse when its list is empty,
// so the space below stays taken.
QWidget *VideoDetailPanels::buildVideoInfo4(VideoDetailVM &viewModel, bool isPortrait, QWidget *parent) {
    return new ValueListenableBuilder(
        {&viewModel.notifier().surrounding()},
        [&viewModel, isPortrait](QWidget *context) -> QWidget * {
            const auto videos = viewModel.notifier().surrounding().value();
            // A missing list counts as 0 entries, and with no entries there is no index for which
            // the card builder would read `videos`.
            const int count = videos ? int(videos->size()) : 0;
            // An empty list keeps its band, without a heading.
            QWidget *strip = cardStrip(
                {isPortrait ? 19 : 44, count > 0 ? u"周边视频"_s : QString(), 26, QMargins(26, 18, 26, 20)},
                count,
                [&viewModel, videos](int index) -> QWidget * {
                    const auto &held = (*videos)[std::size_t(index)];
                    if (!held)
                        return new QWidget();
                    const VideoInfo &video = *held;
                    auto *area = card(video.alyUrl, labelChip(video.videoType, 9, fontColor(), nullptr),
                                      [&viewModel, id = video.id] { load(viewModel, id); });
                    addText(area, text(video.title.value_or(QString()), 13, fontColor(), 1, area), 5, 3);
                    // The prefix is written even when the description is absent, so the second
                    // line then reads just "正片>".
                    addText(area,
                            text(u"正片>"_s + video.descript.value_or(QString()), 10, fontColor(), 1, area),
                            5, 2);
                    finish(area);
                    return area;
                },
                0, context);
            strip->setObjectName(u"surrounding"_s);
            return strip;
        },
        parent);
}
