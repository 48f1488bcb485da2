/*
 * Passes the input as plain text, with no JSON step, to two video text helpers.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "video/pages/utils/videoinfoutils.h"

ZLV_FUZZ_TARGET(seconds_to_format) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)VideoInfoUtils::secondsToFormat(text);
    (void)VideoInfoUtils::getLabel(text);
}
