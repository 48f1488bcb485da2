#pragma once

#include "platform/ui/zlvtap.h"

#include <QLabel>
#include <functional>

class QFontMetrics;

// One label name of the filter's label rows: the server's text, drawn plainly, highlighted when
// selected, tappable.
class ZLVFilterLabelText final : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb kSelectedColor = 0xFF46B2E8;

    ZLVFilterLabelText(const QString &name, bool selected, std::function<void()> onTap,
                       QWidget *parent = nullptr);
    ~ZLVFilterLabelText() override;

    [[nodiscard]] bool isSelected() const { return m_selected; }

    // The font of a name shown inside a widget of font `inherited`.
    [[nodiscard]] static QFont nameFont(QFont inherited);
    // The size hint of a text showing `name` in the font of `metrics`, measured without one.
    [[nodiscard]] static QSize sizeFor(const QFontMetrics &metrics, const QString &name);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onTap;
    bool m_selected = false;
    ZlvTap m_tap;
};
