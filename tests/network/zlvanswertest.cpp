// What the pipeline makes of an answer, without a network reply.
#include "network/core/zlvanswer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {
const QByteArray kJson = QByteArrayLiteral("application/json; charset=utf-8");

QByteArray nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A JSON text of exactly `size` bytes: one string.
// A JSON answer of exactly `size` bytes: a short array padded with white space, which reads fast.
QByteArray jsonTextOf(qsizetype size) {
    return "[1]" + QByteArray(size - 3, ' ');
}
} // namespace

TEST(ZLVAnswerTest, SuccessfulAnswersBecomeResponsesAndTheRestFailures) {
    const struct {
        const char *name;
        int status;
        QByteArray contentType;
        QByteArray body;
        bool responds;
        std::optional<std::int64_t> result;
    } rows[] = {
        {"envelope", 200, kJson, R"({"msgCd":"00000","body":{"a":1}})", true, std::nullopt},
        {"empty JSON body", 204, kJson, "", true, std::nullopt},
        {"text", 200, "text/plain", "{not json", true, std::nullopt},
        {"broken JSON", 200, kJson, "{\"body\": \x01", false, std::nullopt},
        {"128 levels", 200, kJson, nested(128), true, std::nullopt},
        {"129 levels", 200, kJson, nested(129), false, std::nullopt},
        {"not logged in", 401, kJson, R"({"result":401})", false, 401},
        {"result of a text error body", 401, "text/plain", R"({"result":401})", false, 401},
        {"result too deep to read", 401, kJson, R"({"result":401,"x":)" + nested(129) + "}", false,
         std::nullopt},
        {"server error", 500, "text/html", "<html>", false, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const ZLVAnswer answer = ZLVAnswer::read(row.status, row.contentType, row.body);
        EXPECT_EQ(answer.response.has_value(), row.responds);
        EXPECT_EQ(answer.failure.isEmpty(), row.responds);
        EXPECT_EQ(answer.result, row.result);
        if (answer.response) {
            EXPECT_EQ(answer.response->statusCode, row.status);
            EXPECT_EQ(answer.response->body, row.body);
        }
    }
    const ZLVAnswer envelope = ZLVAnswer::read(200, kJson, R"({"msgCd":"00000","body":{"a":1}})");
    ASSERT_TRUE(envelope.response);
    EXPECT_EQ(envelope.response->envelopeBody(), (ZlvJson{{"a", 1}}));
    EXPECT_EQ(ZLVAnswer::read(200, "text/plain", "{not json").response->data, ZlvJson("{not json"));
}

// The cap is the answer's size, whatever it holds. (A JSON answer at the cap is all blanks: reading
// 128 MiB of JSON text would take minutes under the sanitizers, and the reader's handling of long
// texts has a test of its own.)
TEST(ZLVAnswerTest, AnAnswerIsReadUpTo128MiBAndRefusedPastIt) {
    EXPECT_EQ(ZLVAnswer::kMaxBytes, 128 * 1024 * 1024);
    const ZLVAnswer atLimit = ZLVAnswer::read(200, kJson, QByteArray(ZLVAnswer::kMaxBytes, ' '));
    ASSERT_TRUE(atLimit.response);
    EXPECT_TRUE(atLimit.response->data.is_null());
    EXPECT_EQ(atLimit.response->body.size(), ZLVAnswer::kMaxBytes);

    const ZLVAnswer past = ZLVAnswer::read(200, kJson, jsonTextOf(ZLVAnswer::kMaxBytes + 1));
    EXPECT_FALSE(past.response);
    EXPECT_TRUE(past.failure.contains(u"larger"_s));
    EXPECT_FALSE(ZLVAnswer::read(200, "text/plain", QByteArray(ZLVAnswer::kMaxBytes + 1, 'a')).response);
    EXPECT_TRUE(ZLVAnswer::read(200, "text/plain", QByteArray(ZLVAnswer::kMaxBytes, 'a')).response);
}
