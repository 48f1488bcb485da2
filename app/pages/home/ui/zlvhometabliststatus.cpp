#include "app/pages/home/ui/zlvhometabliststatus.h"

#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

ZLVHomeTabListStatus::ZLVHomeTabListStatus(HomeTopBarViewModel *viewModel, QWidget *parent)
    : QLabel(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"homeTabListStatus"_s);
    setAlignment(Qt::AlignCenter);
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.backgroundColor());
    colours.setColor(QPalette::WindowText, theme.fontColor());
    setPalette(colours);
    QFont shown = font();
    shown.setPixelSize(16);
    setFont(shown);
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

void ZLVHomeTabListStatus::mousePressEvent(QMouseEvent *event) {
    if (!m_viewModel->tabListFailed() || !m_tap.press(event))
        QLabel::mousePressEvent(event);
}

void ZLVHomeTabListStatus::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap.release(event, rect()))
        m_viewModel->retryTabList();
    else
        QLabel::mouseReleaseEvent(event);
}
