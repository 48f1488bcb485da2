#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A cursor over a text for the small date readers of this folder. Every read either succeeds and
// moves on, or fails; none reads past the end.
class ZlvTextReader final {
public:
    explicit ZlvTextReader(const QString &text)
        : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_text.size(); }
    [[nodiscard]] bool atDigit() const;
    // Moves past `c` when it comes next.
    bool accept(QChar c);
    // minDigits to maxDigits ASCII digits (exactly minDigits when maxDigits is 0).
    std::optional<int> digits(int minDigits, int maxDigits = 0);

    // The date when it exists in the calendar.
    [[nodiscard]] static std::optional<QDate> validDate(int year, int month, int day);

private:
    const QString &m_text;
    qsizetype m_at = 0;
};
