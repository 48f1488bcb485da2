#include "app/pages/home/ui/zlvhometabliststatus.h"

#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
constexpr int kFontPixels = 16;
// The window's loading indicator and its toasts (about 80 high) lie in the middle of the window,
// which is the middle of the pane too: the text sits this far below it, where they leave it whole.
constexpr int kBelowTheMiddle = 60;
} // namespace

ZLVHomeTabListStatus::ZLVHomeTabListStatus(HomeTopBarViewModel *viewModel, QWidget *parent)
    : QLabel(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"homeTabListStatus"_s);
    connect(m_viewModel, &ZlvChangeNotifier::changed, this, &ZLVHomeTabListStatus::rebuild);
    rebuild();
}

ZLVHomeTabListStatus::~ZLVHomeTabListStatus() = default;

void ZLVHomeTabListStatus::rebuild() {
    const bool failed = m_viewModel->tabListFailed();
    ZlvPlainText::setText(this, failed ? u"加载失败，点击重试"_s : u"正在加载数据......"_s);
    if (failed)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ZLVHomeTabListStatus::paintEvent(QPaintEvent *) {
    // Painted here rather than by the label: a style sheet further up resets a label's margins.
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), theme.backgroundColor());
    QFont shown = font();
    shown.setPixelSize(kFontPixels);
    painter.setFont(shown);
    painter.setPen(theme.fontColor());
    painter.drawText(rect().adjusted(0, 2 * kBelowTheMiddle, 0, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     text());
}

void ZLVHomeTabListStatus::mousePressEvent(QMouseEvent *event) {
    if (!m_viewModel->tabListFailed() || !m_tap.press(event))
        QLabel::mousePressEvent(event);
}

void ZLVHomeTabListStatus::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap.release(event, rect())) {
        m_viewModel->retryTabList();
        // What kept the tabs away most likely kept the user away too.
        ZLVUserInfoViewModel::shareInstance().queryMesUserInfoAfterFailure();
    } else
        QLabel::mouseReleaseEvent(event);
}
