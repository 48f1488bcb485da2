#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

// One answer of the login endpoints, the envelope {"body", "msgCd", "msgInfo"}. A "body" that is
// missing or null counts as absent; "msgCd" and "msgInfo" read as texts ("" when missing or null,
// other scalars in their text form), so a wrong kind never stops the page from showing something.
struct ZLVLoginAnswer {
    ZlvJson body;
    QString msgCd;
    QString msgInfo;

    [[nodiscard]] bool hasBody() const { return !body.is_null(); }
    [[nodiscard]] bool isSuccessCode() const { return msgCd == QStringLiteral("00000"); }
    // The body when it is a text (the code of "/urm/createScanCode").
    [[nodiscard]] std::optional<QString> bodyText() const;
    // The child's name of a login body, for the console ("" when there is none).
    [[nodiscard]] QString babyName() const;

    // Nothing when the answer is not a JSON object.
    [[nodiscard]] static std::optional<ZLVLoginAnswer> fromJson(const ZlvJson &json);
};
