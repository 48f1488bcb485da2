/*
 * Sorts an answer by size, then status, then content type, and fills either the response or the
 * failure text. The order matters: an oversized body is refused before anything parses it, even to
 * look for an error's "result".
 */
#include "network/core/zlvanswer.h"

#include "platform/services/zlvjsontext.h"

using namespace Qt::StringLiterals;

namespace {
std::optional<ZlvJson> readJson(const QByteArray &body) {
    return ZlvJsonText::parse(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
}
} // namespace

bool ZLVAnswer::isJsonContentType(const QByteArray &contentType) {
    // Parameters and case are ignored: "Application/Problem+JSON; charset=utf-8" counts as JSON.
    // split() gives at least one part, so an empty header is simply no match.
    const QByteArray mime = contentType.split(';').constFirst().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

ZLVAnswer ZLVAnswer::read(int status, const QByteArray &contentType, const QByteArray &body) {
    ZLVAnswer answer;
    if (body.size() > kMaxBytes) {
        answer.failure = u"the answer is larger than "_s + QString::number(kMaxBytes) + u" bytes"_s;
        return answer;
    }
    // Redirects and 304 are failures here too.
    if (status < 200 || status > 299) {
        answer.failure = u"bad response, status "_s + QString::number(status);
        // The integer "result" of an error body, whatever content type it was declared with.
        if (const auto json = readJson(body); json && json->is_object()) {
            // A "result" that is missing, a string or a fraction leaves `answer.result` unset; the
            // failure stands either way.
            const auto it = json->find("result");
            if (it != json->end() && it->is_number_integer())
                answer.result = it->get<std::int64_t>();
        }
        return answer;
    }
    ZLVResponse response;
    response.statusCode = status;
    response.body = body;
    if (isJsonContentType(contentType)) {
        // A body of white space alone counts as empty and is not a parse failure.
        if (!QByteArrayView(body).trimmed().isEmpty()) { // a view: no copy of the body
            auto json = readJson(body);
            // An answer declared as JSON that does not read fails inside the client.
            if (!json) {
                answer.failure = u"the JSON answer does not parse"_s;
                return answer;
            }
            response.data = std::move(*json);
        }
    } else {
        response.data = body.toStdString();
    }
    answer.response = std::move(response);
    return answer;
}
