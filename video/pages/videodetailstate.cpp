/*
 * Runs the page: it reads the route's arguments, starts the load and arranges player, panels and
 * right list to suit the window. Resizes, a new video record and desktop changes all lead to
 * build(), which returns early if the arrangement drawn still fits. Otherwise it replaces the body
 * but moves the player slot and the right frame over to the new one, so they outlive each
 * arrangement. The destructor takes the parts down in a fixed order, because they refer to the
 * view model.
 */
#include "video/pages/videodetailstate.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvwindowmanager.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "uikit/utils/zlvthememanager.h"
#include "video/pages/videodetailpanels.h"
#include "video/pages/videodetailrightframe.h"
#include "video/pages/videodetailvm.h"
#include "video/pages/videoplayerslot.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kDesktopFullscreen = u"desktop_fullscreen"_s;

// A text argument: absent stays absent, any other kind is refused.
bool textArgument(const ZlvJson &arguments, const char *key, std::optional<QString> &out) {
    const auto found = arguments.find(key);
    // The output is not touched here, so the caller can tell an absent argument from an empty
    // text, which is stored.
    if (found == arguments.end() || found->is_null())
        return true;
    if (!found->is_string())
        return false;
    out = QString::fromStdString(found->get<std::string>());
    return true;
}

QScrollArea *scrollingColumn(QWidget *parent, const std::function<void(QVBoxLayout *, QWidget *)> &fill) {
    // The program's own thin bar over the column's edge, as its other long lists have.
    auto *scroll = new ZlvScrollArea(parent);
    auto *content = new QWidget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The callback runs at once and is not kept. The stretch after it holds the panels at the top
    // when they are shorter than the view.
    fill(column, content);
    column->addStretch(1);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget(), which turns the content's background filling on.
    content->setAutoFillBackground(false);
    return scroll;
}
} // namespace

VideoDetailState::VideoDetailState(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"VideoDetailState"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Called last, because the listeners it adds lead to build(), which needs the layout.
    initState();
}

VideoDetailState::~VideoDetailState() {
    // Players and controllers go before the view model they hold, then whatever listens to it.
    if (m_playerSlot)
        m_playerSlot->releasePlayer();
    // The parts are deleted by hand because QWidget's own destructor would delete them only after
    // this class's members, the view model among them, are gone.
    delete m_playerSlot;
    delete m_rightFrame;
    delete m_body.data();
    _viewModel->notifier().dispose();
    ZLVOrvexMessageCenter::shareInstance().removeMessage(kDesktopFullscreen, this);
    _viewModel.reset();
}

// Made at the first call and kept until the destructor, so a reference to it is good for the
// page's whole life.
VideoDetailVM &VideoDetailState::viewModel() {
    if (!_viewModel)
        _viewModel = std::make_unique<VideoDetailVM>();
    return *_viewModel;
}

void VideoDetailState::initState() {
    // What the page offers depends on the user's VIP state: a session whose user query failed
    // asks for it again.
    ZLVUserInfoViewModel::shareInstance().queryMesUserInfoAfterFailure();
    // Nothing to do with it here; the page only holds the name while it lives.
    ZLVOrvexMessageCenter::shareInstance().registerMessage(kDesktopFullscreen, this, [](const ZlvJson &) {});
    // The arguments are read once the first frame is drawn.
    QTimer::singleShot(0, this, [this] { readArguments(); });
    // The timer above fires from the event loop, after this method has returned, so the listeners
    // below are in place before any load starts.
    VideoDetailVM &vm = viewModel();
    // A page opened in a maximised window draws the player alone from the start.
    vm.desktopInfo().value()->isMaximized =
        ZlvPlatform::isDesktop() && ZlvWindowManager::instance().isMaximized();
    m_playerSlot = new VideoPlayerSlot(
        vm, [this] { _onBackButtonClick(); }, this);
    // It stays hidden until an arrangement with a record takes it in.
    m_playerSlot->hide();
    // Without it a page whose video never comes would have no way back for a pointer.
    m_backButton = VideoPlayerSlot::newBackButton(this);
    m_backButton->setObjectName(u"backButton"_s);
    // The page's ground is light: a dark disc keeps the white arrow visible.
    m_backButton->setStyleSheet(
        u"QToolButton { border: none; border-radius: 20px; background: rgba(0, 0, 0, 90); }"_s);
    connect(m_backButton, &QToolButton::clicked, this, [this] { _onBackButtonClick(); });
    vm.notifier().playInfo().addListener(this, [this] { updateBackButton(); });
    updateBackButton();
    vm.notifier().videoInfo().addListener(this, [this] { build(); });
    vm.desktopInfo().addListener(this, [this] { build(); });
}

void VideoDetailState::readArguments() {
    ZlvRoute *route = ZlvRoute::of(this);
    // Without a route the arguments are a null value, which the object check below refuses.
    const ZlvJson arguments = route ? route->arguments().json : ZlvJson();
    std::optional<QString> videoId;
    std::optional<QString> itemId;
    if (!arguments.is_object() || !textArgument(arguments, "videoId", videoId) ||
        !textArgument(arguments, "itemId", itemId)) {
        qInfo().noquote() << u"视频详情：参数不可用，不加载视频"_s;
        return;
    }
    // A non-empty itemId wins over videoId: with videoId "7" and itemId "9" the page loads 9 in
    // education mode, with itemId "" it loads 7 in the other mode.
    const bool isEducation = itemId && !itemId->isEmpty();
    if (!isEducation && !videoId) {
        qInfo().noquote() << u"视频详情：没有 videoId 或 itemId，不加载视频"_s;
        return;
    }
    VideoDetailVM &vm = viewModel();
    // The repository is chosen first, since the load that follows depends on it.
    vm.updateRepository(isEducation);
    vm.loadVideoInfo(isEducation ? *itemId : *videoId);
}

void VideoDetailState::_onBackButtonClick() {
    ZlvNavigator *navigator = ZlvNavigator::of(this);
    if (navigator && navigator->canPop())
        navigator->pop();
}

void VideoDetailState::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    build();
}

// Deleting a body deletes its children too, so the kept parts are moved back to the page first. A
// right frame not made yet is null and skipped.
void VideoDetailState::parkLongLivedParts() {
    for (QWidget *part : {static_cast<QWidget *>(m_playerSlot), static_cast<QWidget *>(m_rightFrame)}) {
        if (part && part->parentWidget() != this) {
            part->hide();
            part->setParent(this);
        }
    }
}

void VideoDetailState::build() {
    if (width() <= 0 || height() <= 0)
        return;
    // A square window counts as portrait.
    const Arrangement wanted = width() > height() ? Arrangement::landscape : Arrangement::portrait;
    const auto record = viewModel().notifier().videoInfo().value();
    // A record without an id is treated like no record at all.
    const bool hasRecord = record && record->id.has_value();
    const bool maximized = ZlvPlatform::isDesktop() && viewModel().desktopInfo().value()->isMaximized;
    // Going from one video to another changes none of these values, so nothing is rebuilt and the
    // panels update themselves. Portrait looks the same maximised or not, so that flag counts only
    // in landscape.
    if (wanted == m_arrangement && hasRecord == m_drawnWithRecord &&
        (wanted == Arrangement::portrait || maximized == m_drawnMaximized))
        return;
    // These are stored before building because the builders read the two flags from the members.
    m_arrangement = wanted;
    m_drawnWithRecord = hasRecord;
    m_drawnMaximized = maximized;
    parkLongLivedParts();
    if (m_body) {
        layout()->removeWidget(m_body);
        m_body->hide();
        // The change that led here may come from a widget inside the old body, so the body is
        // deleted only once control is back in the event loop.
        m_body->deleteLater();
    }
    // Both pointed into the old body, and the builders do not set them in every arrangement:
    // without a record there is no info column.
    m_leftFrame = nullptr;
    m_infoColumn = nullptr;
    m_body = wanted == Arrangement::portrait ? _buildPortraitWidget() : _buildLandscapeWidget();
    layout()->addWidget(m_body);
    m_body->show();
    updateBackButton();
}

void VideoDetailState::updateBackButton() {
    // The left frame (or the portrait column) starts at the page's top-left corner.
    m_backButton->move(0, 0);
    m_backButton->setVisible(m_playerSlot->showsNothing());
    // A body added after the button would lie above it.
    m_backButton->raise();
}

QWidget *VideoDetailState::_buildPortraitWidget() {
    auto *body = new QWidget(this);
    body->setObjectName(u"portraitArrangement"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Without a record the player slot stays parked on the page, hidden, and only the empty ground
    // is drawn.
    if (!m_drawnWithRecord) {
        column->addStretch(1);
        return body;
    }
    VideoDetailVM &vm = viewModel();
    m_playerSlot->setFollowsWidth(true);
    m_playerSlot->setParent(body);
    column->addWidget(m_playerSlot);
    // Parking and the new parent have both left the slot hidden, so it must be shown again.
    m_playerSlot->show();
    // The introduction's open or closed state belongs to the page and is passed by reference, so
    // it survives a rebuild of the panels.
    m_infoColumn = scrollingColumn(body, [this, &vm](QVBoxLayout *panels, QWidget *content) {
        panels->addWidget(VideoDetailPanels::buildVideoInfo1(vm, true, content));
        panels->addWidget(VideoDetailPanels::buildVideoInfo2(vm, _showIntroduction, true, content));
        panels->addWidget(VideoDetailPanels::buildPortraitSelectedWorks(vm, content));
        panels->addWidget(VideoDetailPanels::buildHistoryShows(vm, content));
        panels->addWidget(VideoDetailPanels::buildVideoInfo4(vm, true, content));
    });
    m_infoColumn->setObjectName(u"portraitPanels"_s);
    column->addWidget(m_infoColumn, 1);
    return body;
}

QWidget *VideoDetailState::_buildLandscapeWidget() {
    auto *body = new QWidget(this);
    body->setObjectName(u"landscapeArrangement"_s);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_leftFrame = _buildLeftFrame(m_drawnMaximized);
    m_leftFrame->setParent(body);
    // Ignoring the width hints leaves the division to the stretch factors: a page 1000 wide gives
    // 600 to the left frame and 400 to the right. Maximised, the left frame is alone and takes it
    // all.
    m_leftFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_leftFrame, m_drawnMaximized ? 100 : 60);
    if (!m_drawnMaximized) {
        // The right frame is made the first time it is needed and reused afterwards; while
        // maximised it stays parked and hidden.
        if (!m_rightFrame)
            m_rightFrame = new VideoDetailRightFrame(viewModel(), this);
        m_rightFrame->setParent(body);
        m_rightFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(m_rightFrame, 40);
        m_rightFrame->show();
    }
    return body;
}

QWidget *VideoDetailState::_buildLeftFrame(bool maximized) {
    auto *frame = new QWidget();
    frame->setObjectName(u"leftFrame"_s);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the left side stays empty without a record; the right list is still drawn beside it.
    if (!m_drawnWithRecord)
        return frame;
    m_playerSlot->setFollowsWidth(false);
    m_playerSlot->setParent(frame);
    column->addWidget(m_playerSlot, maximized ? 100 : 65);
    m_playerSlot->show();
    if (!maximized) {
        m_infoColumn = _buildVideoInfoWidget();
        m_infoColumn->setParent(frame);
        // The panels' height hint is ignored so that a long introduction scrolls instead of taking
        // room from the player; the factors 65 and 35 divide the height.
        m_infoColumn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        column->addWidget(m_infoColumn, 35);
    }
    return frame;
}

QWidget *VideoDetailState::_buildVideoInfoWidget() {
    VideoDetailVM &vm = viewModel();
    // It has no parent until _buildLeftFrame() places it in the frame.
    QScrollArea *scroll = scrollingColumn(nullptr, [this, &vm](QVBoxLayout *panels, QWidget *content) {
        panels->addWidget(VideoDetailPanels::buildVideoInfo1(vm, false, content));
        panels->addWidget(VideoDetailPanels::buildVideoInfo2(vm, _showIntroduction, false, content));
        panels->addWidget(VideoDetailPanels::buildVideoInfo3(vm, content));
        panels->addWidget(VideoDetailPanels::buildVideoInfo4(vm, false, content));
    });
    scroll->setObjectName(u"infoColumn"_s);
    return scroll;
}
