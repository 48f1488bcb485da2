#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "uikit/utils/hexcolor.h"

// A colour reads only from ASCII hex digits (and number signs).
ZLV_FUZZ_TARGET(hex_color) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!HexColor::getColorFromHex(text))
        return;
    for (const QChar c : text)
        ZLV_FUZZ_CHECK(c == u'#' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') ||
                       (c >= u'A' && c <= u'F'));
}
