/*
 * Moves one index over a text: the checks look at the current character, the reads step past what
 * they accept. The text is held by reference, so it must outlive the reader.
 */
#include "platform/services/zlvtextreader.h"

bool ZlvTextReader::atDigit() const {
    return !atEnd() && m_text.at(m_at) >= u'0' && m_text.at(m_at) <= u'9';
}

bool ZlvTextReader::accept(QChar c) {
    if (atEnd() || m_text.at(m_at) != c)
        return false;
    ++m_at;
    return true;
}

// digits(1, 2) on "123" gives 12 and leaves "3". Digits taken before a failure stay consumed:
// digits(4) on "12-" gives nullopt with the cursor at "-".
std::optional<int> ZlvTextReader::digits(int minDigits, int maxDigits) {
    const int most = maxDigits > 0 ? maxDigits : minDigits;
    int value = 0;
    int count = 0;
    for (; count < most && atDigit(); ++count)
        value = value * 10 + (m_text.at(m_at++).unicode() - u'0');
    if (count < minDigits)
        return std::nullopt;
    return value;
}

std::optional<QDate> ZlvTextReader::validDate(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
