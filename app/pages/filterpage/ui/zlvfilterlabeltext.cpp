#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"

#include "platform/ui/zlvplaintext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QFontMetrics>

namespace {
// Around the name: the room a tap on it has.
constexpr QMargins kNamePadding(10, 8, 10, 8);
// The width a plain label measures its one-line text in.
constexpr int kLabelMeasureWidth = 2000;
} // namespace

ZLVFilterLabelText::ZLVFilterLabelText(const QString &name, bool selected, std::function<void()> onTap,
                                       QWidget *parent)
    : QLabel(parent)
    , m_onTap(std::move(onTap))
    , m_selected(selected) {
    ZlvPlainText::setText(this, name);
    setFont(nameFont(font()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, selected ? QColor::fromRgba(kSelectedColor)
                                                    : ZLVThemeManager::shareInstance().fontColor());
    setPalette(palette);
    setContentsMargins(kNamePadding);
    setCursor(Qt::PointingHandCursor);
}

ZLVFilterLabelText::~ZLVFilterLabelText() = default;

QFont ZLVFilterLabelText::nameFont(QFont inherited) {
    inherited.setPixelSize(15);
    return inherited;
}

QSize ZLVFilterLabelText::sizeFor(const QFontMetrics &metrics, const QString &name) {
    // As a plain, left-aligned label without frame, indent or wrapping measures its text.
    const int around = kNamePadding.left() + kNamePadding.right();
    // A label without text takes the room of an average character.
    const QRect text = name.isEmpty() ? QRect(0, 0, metrics.averageCharWidth(), metrics.height())
                                      : metrics.boundingRect(0, 0, kLabelMeasureWidth - around,
                                                             kLabelMeasureWidth, Qt::AlignLeft, name);
    return {text.width() + around, text.height() + kNamePadding.top() + kNamePadding.bottom()};
}

void ZLVFilterLabelText::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVFilterLabelText::mouseReleaseEvent(QMouseEvent *event) {
    const bool tapped = m_tap.release(event, rect());
    // The tap rebuilds the rows this text lies in (they go later, with deleteLater): run it last.
    if (tapped && m_onTap)
        m_onTap();
}
