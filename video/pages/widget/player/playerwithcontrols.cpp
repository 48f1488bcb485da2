/*
 * Stacks the placeholder, the video view, the dim layer and the controls, and gives them their
 * places on each resize. build() creates them once from the controller found above this widget;
 * when the nearest provider reports another controller, just the video view is replaced and the
 * layout is run again. The dim layer follows the shared PlayerNotifier through a PavrikFade, in
 * the opposite sense of its hideStuff flag.
 */
#include "video/pages/widget/player/playerwithcontrols.h"

#include "platform/core/zlvthemeplatform.h"
#include "platform/media/zlvphonevideocontroller.h"
#include "platform/ui/zlvprovider.h"
#include "video/pages/widget/player/adaptivecontrols.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikcontrollerprovider.h"
#include "video/pages/widget/player/pavrikfade.h"
#include "video/pages/widget/player/playernotifier.h"

#include <QPainter>
#include <QScreen>

namespace {

class DimLayer final : public QWidget {
public:
    explicit DimLayer(QWidget *parent)
        : QWidget(parent) {
        // The layer lies over the video but lets pointer events through.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // 0x8A is 138, and 138 × 0.8 = 110.4 is cut to an alpha of 110.
    void paintEvent(QPaintEvent *) override {
        // black54 at 0.8.
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, int(0x8A * 0.8)));
    }
};

// The largest rectangle of this ratio centred in the area. With 16:9, an area of 400 × 300 gives
// 400 × 225 at y = 37, while 400 × 200 is too low for 225 and gives 356 × 200 at x = 22. A ratio
// of zero or less returns the whole area.
QRect fit(const QRect &area, double ratio) {
    if (ratio <= 0 || area.isEmpty())
        return area;
    int w = area.width();
    int h = int(std::lround(w / ratio));
    if (h > area.height()) {
        h = area.height();
        w = int(std::lround(h * ratio));
    }
    return {area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2, w, h};
}

} // namespace

PlayerWithControls::PlayerWithControls(QWidget *parent)
    : QWidget(parent) {
    build();
    // Looks up the parent chain and listens to the nearest provider; with none, the picture stays
    // as build() made it.
    for (QWidget *w = parent; w; w = w->parentWidget()) {
        if (auto *provider = qobject_cast<PavrikControllerProvider *>(w)) {
            connect(provider, &PavrikControllerProvider::controllerChanged, this, [this] {
                // A new video: a new picture of it.
                delete m_video;
                // Cleared at once, as the new controller may bring no video and layoutChildren()
                // tests this pointer.
                m_video = nullptr;
                m_controller = PavrikController::of(this);
                if (m_controller && m_controller->videoController()) {
                    m_video = m_controller->videoController()->createVideoView(this);
                    // A new child goes on top of its siblings, so the view is put back beneath the
                    // dim layer, or beneath the controls where there is no dim layer.
                    m_video->stackUnder(m_dim ? m_dim : static_cast<QWidget *>(m_controls));
                    // A child added to a parent already on screen stays hidden until it is shown.
                    m_video->show();
                }
                layoutChildren();
            });
            break;
        }
    }
}

// The order of creation is the stacking order: later children lie above earlier ones, so the
// controls come last.
void PlayerWithControls::build() {
    m_controller = PavrikController::of(this);
    if (m_controller && m_controller->placeholder())
        m_placeholder = m_controller->placeholder()(this);
    if (m_controller && m_controller->videoController())
        m_video = m_controller->videoController()->createVideoView(this);
    if (ZlvThemePlatform::targetPlatform() != ZlvPlatformKind::ios) {
        m_dim = new DimLayer(this);
        PlayerNotifier *notifier = ZlvProvider::of<PlayerNotifier>(this);
        // Dimmed at the start just when the controls are showing; without a notifier the layer
        // stays at opacity 0.
        m_dimFade = new PavrikFade(m_dim, 250, notifier && !notifier->hideStuff());
        if (notifier)
            notifier->addListener(this, [this, notifier] { m_dimFade->setShown(!notifier->hideStuff()); });
    }
    m_controls = new AdaptiveControls(this);
}

double PlayerWithControls::boxAspectRatio(QSize screen) {
    if (screen.isEmpty())
        return 16.0 / 9.0;
    const double w = screen.width();
    const double h = screen.height();
    // Long side over short side, so the result is at least 1 and turning the screen does not
    // change it: 1080 × 1920 and 1920 × 1080 both give about 1.78.
    return w > h ? w / h : h / w;
}

bool PlayerWithControls::dimShown() const {
    return m_dimFade && m_dimFade->shown();
}

QSize PlayerWithControls::screenSize() const {
    // The size of the window the player is in, as a phone's screen.
    return window() ? window()->size() : size();
}

QRect PlayerWithControls::boxGeometry() const {
    const QSize screen = screenSize();
    // The area is no larger than the window and sits in the middle of this widget: a width of 1000
    // in a window of 800 gives 800, starting at x = 100.
    const QRect area = QRect(QPoint(0, 0), size().boundedTo(screen.isEmpty() ? size() : screen))
                           .translated((width() - std::min(width(), screen.width())) / 2,
                                       (height() - std::min(height(), screen.height())) / 2);
    return fit(area, boxAspectRatio(screen));
}

void PlayerWithControls::resizeEvent(QResizeEvent *) {
    layoutChildren();
}

void PlayerWithControls::layoutChildren() {
    const QRect box = boxGeometry();
    if (m_placeholder)
        m_placeholder->setGeometry(box);
    // Fitted a second time, inside the box, so a video of another shape leaves bars free at two
    // sides.
    if (m_video)
        m_video->setGeometry(fit(box, m_controller ? m_controller->aspectRatio() : 16.0 / 9.0));
    if (m_dim)
        m_dim->setGeometry(box);
    // Needs no null test: the constructor has run build() before a resize or a controller change
    // can arrive.
    m_controls->setGeometry(box);
}
