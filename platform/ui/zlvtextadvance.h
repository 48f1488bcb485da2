#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

// The width of one-line texts in one font, summed from each character's advance with every
// character measured once: a row of 100,000 labels measures the few hundred characters they use
// rather than shaping 100,000 texts. Kerning only narrows a text, so a label given this width
// shows whole.
class ZlvTextAdvance final {
public:
    explicit ZlvTextAdvance(const QFont &font);

    [[nodiscard]] int width(const QString &text);

private:
    QFontMetricsF m_metrics;
    QHash<char32_t, qreal> m_advances;
};
