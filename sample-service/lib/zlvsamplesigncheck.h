#pragma once

#include "sample-service/lib/zlvsamplerequest.h"

// The checks the service makes on a signed request, as the real service must.
class ZlvSampleSignCheck final {
public:
    // The body is empty, "null" or a JSON object (the parameter map).
    [[nodiscard]] static bool bodyIsParameterMap(const ZlvSampleRequest &request);
    // "sign" is the MD5 of the parameter text rebuilt from the body, in the body's own key order,
    // followed by the salt. A body of null (and the report pixel's missing body) signs "{}".
    [[nodiscard]] static bool signMatches(const ZlvSampleRequest &request, const QString &salt);
    // The query ends with the body's parameters in the same order: scalars by key and value,
    // list items and maps by key. Parameters of the address itself may stand in front.
    [[nodiscard]] static bool queryMatchesBody(const ZlvSampleRequest &request);
};
