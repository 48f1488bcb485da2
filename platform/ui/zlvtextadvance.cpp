/*
 * Sums cached advances per code point, filling the cache on first use; the cache holds for one
 * font because the metrics are fixed at construction.
 */
#include "platform/ui/zlvtextadvance.h"

#include <cmath>

ZlvTextAdvance::ZlvTextAdvance(const QFont &font)
    : m_metrics(font) {}

int ZlvTextAdvance::width(const QString &text) {
    qreal sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        // A surrogate pair is one character; an unpaired surrogate is measured alone.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        auto found = m_advances.constFind(character);
        if (found == m_advances.constEnd())
            found =
                m_advances.insert(character, m_metrics.horizontalAdvance(QString::fromUcs4(&character, 1)));
        sum += *found;
    }
    // Rounded up, so 20.1 gives 21 and nothing is cut.
    return int(std::ceil(sum));
}
