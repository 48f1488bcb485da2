/*
 * Hands an object or array read on the worker to ZLVAnswerReader for freeing when its response is
 * destroyed.
 */
#include "network/core/zlvresponse.h"

#include "network/core/zlvanswerreader.h"

ZLVResponse::~ZLVResponse() {
    // A string, number or null is freed in place, with the response itself.
    if (freedOnWorker && (data.is_object() || data.is_array()))
        ZLVAnswerReader::dispose(std::move(data));
}
