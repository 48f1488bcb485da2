#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"

#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QMouseEvent>

ZLVFilterLabelText::ZLVFilterLabelText(const QString &name, bool selected, std::function<void()> onTap,
                                       QWidget *parent)
    : QLabel(parent)
    , m_onTap(std::move(onTap))
    , m_selected(selected) {
    ZlvPlainText::setText(this, name);
    QFont font = this->font();
    font.setPixelSize(15);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, selected ? QColor::fromRgba(kSelectedColor)
                                                    : ZLVThemeManager::shareInstance().fontColor());
    setPalette(palette);
    setContentsMargins(10, 8, 10, 8);
    setCursor(Qt::PointingHandCursor);
}

ZLVFilterLabelText::~ZLVFilterLabelText() = default;

void ZLVFilterLabelText::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZLVFilterLabelText::mouseReleaseEvent(QMouseEvent *event) {
    const bool tapped =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The tap rebuilds the rows this text lies in (they go later, with deleteLater): run it last.
    if (tapped && m_onTap)
        m_onTap();
}
