/*
 * Shows either a loading text or a QR code, depending on whether the view model holds a scan code.
 * rebuild() turns that state into what is seen; it runs once at the end of the constructor and
 * again on each notice from the view model. The refresh button asks the view model for a new code,
 * and the other button pushes the phone number page. The view model is stopped when an enclosing
 * route is popped, and its timer is cancelled in the destructor.
 */
#include "account/mine/ui/zlvscancodelogin.h"

#include "account/mine/ui/zlvloginstyle.h"
#include "account/mine/viewmodel/zlvscancodeloginviewmodel.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvqrview.h"
#include "platform/ui/zlvroute.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Shared by the QR view and its cover: the cover is placed by hand at (0, 0) inside the view, so
// with different sizes part of an expired code would stay uncovered.
constexpr int kCodeSize = 150;
} // namespace

ZLVScanCodeLogin::ZLVScanCodeLogin(std::function<void()> loginCallback, ZLVLoginBinding binding,
                                   QWidget *parent)
    : QWidget(parent)
    , m_loginCallback(std::move(loginCallback)) {
    setObjectName(u"ZLVScanCodeLogin"_s);
    ZLVLoginStyle::makeBlackPage(this);
    auto *stack = new QStackedLayout(this);

    m_loading = ZLVLoginStyle::text(u"数据加载~"_s, 0xFFFFFFFF, 14, this);
    m_loading->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_loading);

    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(ZLVLoginStyle::text(u"ZelvoTV账号登录"_s, 0xFFFFFFFF, 20, m_content), 0,
                      Qt::AlignHCenter);
    column->addStretch(1);
    for (const QString &line : {u"打开ZelvoTV手机APP"_s, u"扫描二维码登录"_s})
        column->addWidget(ZLVLoginStyle::text(line, 0xFFFFFFFF, 16, m_content), 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_qrView = new ZlvQrView(m_content);
    m_qrView->setFixedSize(kCodeSize, kCodeSize);
    m_qrView->setColors(Qt::black, Qt::white);
    m_qrView->setQuietZone(10);
    m_qrView->setCornerRadius(15);
    column->addWidget(m_qrView, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // The cover lies over the code while it is expired.
    m_cover = new ZlvCardBox(QColor(0, 0, 0, 222), 15, m_qrView);
    m_cover->setObjectName(u"scanCodeExpiredCover"_s);
    m_cover->setGeometry(0, 0, kCodeSize, kCodeSize);
    auto *coverColumn = new QVBoxLayout(m_cover);
    coverColumn->addStretch(1);
    coverColumn->addWidget(ZLVLoginStyle::text(u"二维码已过期"_s, 0xFFFFFFFF, 14, m_cover), 0,
                           Qt::AlignHCenter);
    m_refresh =
        ZLVLoginStyle::button(u"点击刷新"_s, QSize(88, 36), ZLVLoginStyle::kYellowAccent, 0, 14, m_cover);
    m_refresh->setObjectName(u"scanCodeRefresh"_s);
    coverColumn->addWidget(m_refresh, 0, Qt::AlignHCenter);
    coverColumn->addStretch(1);
    // From here on rebuild() alone decides whether the cover shows.
    m_cover->hide();

    column->addStretch(1);
    m_otherWays =
        ZLVLoginStyle::button(u"其它方式登录"_s, QSize(160, 36), 0xB3FFFFFF, 0x1FFFFFFF, 16, m_content);
    m_otherWays->setObjectName(u"scanCodeOtherWays"_s);
    column->addWidget(m_otherWays, 0, Qt::AlignHCenter);
    column->addStretch(1);
    stack->addWidget(m_content);

    m_viewModel = new ZLVScanCodeLoginViewModel(m_loginCallback, std::move(binding), this);
    // Registered only after every widget has been made, because rebuild() uses the loading label,
    // the code, the cover and the stack.
    m_viewModel->addListener(this, [this] { rebuild(); });
    connect(m_refresh, &QPushButton::clicked, m_viewModel, &ZLVScanCodeLoginViewModel::createNewScanCode);
    // A route leaves its stack at once but goes only after its exit transition: polling stops
    // when the dialog (or this page) is dismissed, not when the fade has ended.
    for (QWidget *widget = parent; widget; widget = widget->parentWidget()) {
        // The walk does not end at the first route, so popping an outer one stops the polling as
        // well. It sees only the ancestors present at construction, so the page has to be created
        // already beneath its route.
        if (auto *route = qobject_cast<ZlvRoute *>(widget))
            connect(route, &ZlvRoute::popped, m_viewModel, &ZLVScanCodeLoginViewModel::stop);
    }
    connect(m_otherWays, &QPushButton::clicked, this, [this] {
        // Looked up at the click, from where the page then is; with no navigator found, the click
        // does nothing.
        if (ZlvNavigator *nav = ZlvNavigator::of(this))
            nav->pushNamed(u"/phonenumber"_s);
    });
    rebuild();
}

ZLVScanCodeLogin::~ZLVScanCodeLogin() {
    qInfo().noquote() << u"_ZLVScanCodeLoginState----dispose"_s;
    // The pointer is null if no code was ever shown, and then there is nothing to cancel here.
    if (m_loginViewModel) {
        qInfo().noquote() << u"_loginViewModel!.cancelTimer()"_s;
        m_loginViewModel->cancelTimer();
    }
}

void ZLVScanCodeLogin::rebuild() {
    // The cast relies on the constructor having installed a QStackedLayout on this widget; another
    // kind of layout would make it invalid.
    auto *stack = static_cast<QStackedLayout *>(layout());
    // The code is optional, so this test has to come before it is dereferenced below.
    if (!m_viewModel->scanCode()) {
        stack->setCurrentWidget(m_loading);
        return;
    }
    m_loginViewModel = m_viewModel;
    m_qrView->setText(*m_viewModel->scanCode());
    // An expired code stays drawn under the cover; the next notice with a code that is not expired
    // uncovers it.
    m_cover->setVisible(m_viewModel->isExpired());
    stack->setCurrentWidget(m_content);
}
