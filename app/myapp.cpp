/*
 * Assembles the application frame: it registers itself as the navigation context, offers the user
 * session to the views below, sets locale and palette, and then stacks the navigator inside the
 * overlay. The session is provided before any child view exists, so the home page can read it as
 * soon as it is built. Starting the navigator comes last, because it needs both the route table
 * and the home page.
 */
#include "app/myapp.h"

#include "app/pages/home/ui/zlvhomepage.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvoverlay.h"
#include "platform/ui/zlvprovider.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"

#include <QPalette>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MyApp::MyApp(QWidget *parent)
    : QWidget(parent) {
    build();
    // Created at the first read, for as long as the frame lives.
    ZlvProvider::provide<ZLVUserInfoViewModel>(this, [] { return &ZLVUserInfoViewModel::shareInstance(); });

    // The default applies to QLocale objects made from here on; the frame's own locale is set
    // separately on the next line.
    QLocale::setDefault(supportedLocales().constFirst());
    setLocale(supportedLocales().constFirst());
    applyTheme();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_overlay = new ZlvOverlay(this);
    layout->addWidget(m_overlay);
    m_navigator = new ZlvNavigator();
    m_overlay->setContent(m_navigator);
    // The registry's map itself: every registrar's routes are reachable by name.
    m_navigator->setRouteTable(&ZLVRoutes::instance().routes());
    m_navigator->setHome([](QWidget *context) -> QWidget * { return new ZLVHomePage(context); });
    m_navigator->start(QString::fromUtf8(kInitialRoute));
}

MyApp::~MyApp() = default;

void MyApp::build() {
    ZLVMethodChannel::instance().setFrameContext(this);
}

QList<QLocale> MyApp::supportedLocales() {
    return {QLocale(QLocale::English, QLocale::UnitedStates)};
}

void MyApp::applyTheme() {
    QPalette palette = this->palette();
    // fromRgba keeps the alpha byte of the swatch, which the plain QRgb constructor of QColor
    // would ignore.
    const QColor primary = QColor::fromRgba(kPrimarySwatch);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, primary);
    setPalette(palette);
}
