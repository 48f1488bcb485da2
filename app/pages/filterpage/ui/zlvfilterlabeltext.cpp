#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"

#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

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
    m_tap.press(event);
}

void ZLVFilterLabelText::mouseReleaseEvent(QMouseEvent *event) {
    const bool tapped = m_tap.release(event, rect());
    // The tap rebuilds the rows this text lies in (they go later, with deleteLater): run it last.
    if (tapped && m_onTap)
        m_onTap();
}
