#include "account/mine/ui/zlvloginregister.h"

#include "account/mine/ui/zlvloginboxshape.h"
#include "account/mine/ui/zlvloginstyle.h"
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvpwdlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "platform/ui/zlvnavigator.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The box takes every press and release, so that nothing inside it reaches the backdrop.
class LoginBox final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void paintEvent(QPaintEvent *) override { ZLVLoginBoxShape::paintNow(this); }
};
} // namespace

ZLVLoginRegister::ZLVLoginRegister(std::function<void()> closeCallback, QWidget *parent)
    : QWidget(parent)
    , m_closeCallback(std::move(closeCallback)) {
    setObjectName(u"ZLVLoginRegister"_s);
    m_backdrop = new ZLVBackdropFilterBlur([this] { close(); }, this);

    m_box = new LoginBox(this);
    m_box->setObjectName(QLatin1String(ZLVLoginBoxShape::kBoxName));
    m_box->setFixedSize(kBoxWidth, kBoxHeight);
    auto *column = new QVBoxLayout(m_box);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);

    m_navigator = new ZlvNavigator(m_box);
    m_navigator->setObjectName(u"loginNavigator"_s);
    // Its routes fill with the window colour of their palette: clear here, so their square
    // corners leave the box's rounded ones alone. Each page paints itself black within the
    // box's outline, and so still covers the page it slides over.
    QPalette clear = m_navigator->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    m_navigator->setPalette(clear);
    // Every page's login closes the dialog; a name the dialog does not know shows the QR page
    // with a login that closes nothing.
    const QPointer<ZLVLoginRegister> self(this);
    const auto closeDialog = [self] {
        if (self)
            self->close();
    };
    m_navigator->setRouteGenerator([closeDialog, binding = m_binding](
                                       const ZlvRouteSettings &settings) -> std::optional<ZlvGeneratedRoute> {
        qInfo().noquote() << u"initialRoute=== "_s + settings.name;
        ZlvPageBuilder builder;
        if (settings.name == u"/login"_s) {
            builder = [closeDialog, binding](QWidget *context) -> QWidget * {
                return new ZLVPWDLogin(closeDialog, binding, context);
            };
        } else if (settings.name == u"/phonenumber"_s) {
            builder = [closeDialog, binding](QWidget *context) -> QWidget * {
                return new ZLVPhoneNumberLogin(closeDialog, binding, context);
            };
        } else if (settings.name == u"/scancode"_s) {
            builder = [closeDialog, binding](QWidget *context) -> QWidget * {
                return new ZLVScanCodeLogin(closeDialog, binding, context);
            };
        } else {
            builder = [binding](QWidget *context) -> QWidget * {
                return new ZLVScanCodeLogin([] {}, binding, context);
            };
        }
        qInfo().noquote() << u"路由的=== "_s + settings.name;
        return ZlvGeneratedRoute{std::move(builder), ZlvRouteTransition::slideFromRight()};
    });
    column->addWidget(m_navigator, 1);

    // The agreement links answer a tap and lead nowhere yet.
    auto *links = new QHBoxLayout();
    links->setContentsMargins(0, 6, 0, 0);
    links->setSpacing(16);
    links->addStretch(1);
    for (const QString &text : {u"ZelvoTV桌面端协议"_s, u"隐私政策"_s, u"用户须知"_s}) {
        auto *link = ZLVLoginStyle::text(text, ZLVLoginStyle::kGreenAccent, 13, m_box);
        link->setCursor(Qt::PointingHandCursor);
        links->addWidget(link);
    }
    links->addStretch(1);
    column->addLayout(links);

    m_navigator->start(u"/scancode"_s);
}

ZLVLoginRegister::~ZLVLoginRegister() = default;

void ZLVLoginRegister::close() {
    // Whichever page logs in, and however often the backdrop is tapped, the owner hears it once.
    if (!m_closeCallback)
        return;
    const std::function<void()> callback = std::exchange(m_closeCallback, nullptr);
    callback();
}

void ZLVLoginRegister::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A window smaller than the box (a small screen at a large display scale) gets a box of its own
    // size: the pages' spacing gives way, nothing is cut off at the window's edges.
    m_box->setFixedSize(qMin(kBoxWidth, width()), qMin(kBoxHeight, height()));
    m_box->move((width() - m_box->width()) / 2, (height() - m_box->height()) / 2);
}
