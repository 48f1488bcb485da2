#pragma once

#include "network/core/zlvquibnetworkrequest.h"

#include <cstdint>

class QObject;

// The medal requests on the second API base. Stateless: callers make one per request.
class ZLVMedalModel final {
public:
    // GET "api/v1/medal/wall", loading indicator shown; the answer is plain JSON.
    void getMedals(const QObject *context, ZLVQuibNetWorkRequest::Callback done) const;
    // PUT "api/v1/medal/wearing" with {"medalSeqs": ["<seq>"]}; the answer's body is not read.
    void updateMedalWear(std::int64_t seq, const QObject *context,
                         ZLVQuibNetWorkRequest::Callback done) const;
};
