// What may go into a header line: every character but the C0 controls and DEL, in bytes and in
// text alike (a CR or LF would start a header line of its own).
#include "platform/services/zlvheadervalue.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    QString text;
    bool safe;
};

TEST(ZlvHeaderValueTest, ControlCharactersAndDelAreRefusedEverythingElsePasses) {
    const Case cases[] = {
        {"empty", QString(), true},
        {"token", QStringLiteral("3f1c9a0e-token_value.AZ~"), true},
        {"space and punctuation", QStringLiteral(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"), true},
        {"not ASCII", QString::fromUtf8("令牌 é"), true},
        {"just past DEL", QString(QChar(0x80)) + QChar(0xa0), true},
        {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
        {"tab", QStringLiteral("a\tb"), false},
        {"CR", QStringLiteral("a\rb"), false},
        {"LF", QStringLiteral("a\nb"), false},
        {"CRLF and a header", QStringLiteral("a\r\nSet-Cookie: x"), false},
        {"unit separator", QStringLiteral("a\x1f"), false},
        {"DEL", QStringLiteral("a\x7f"), false},
        {"DEL alone", QStringLiteral("\x7f"), false},
        {"control first",
         QStringLiteral("\x01"
                        "abc"),
         false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ZlvHeaderValue::isSafe(QStringView(c.text)), c.safe) << c.name;
        // The same characters as bytes (UTF-8 for those past ASCII, whose bytes are all 0x80 or more).
        const QByteArray bytes = c.text.toUtf8();
        EXPECT_EQ(ZlvHeaderValue::isSafe(QByteArrayView(bytes)), c.safe) << c.name;
    }
    // A byte of 0x80 or more is never a control byte, whether or not it is UTF-8.
    EXPECT_TRUE(ZlvHeaderValue::isSafe(QByteArrayView("\x80\xff\xfe")));
}

} // namespace
