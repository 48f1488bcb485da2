#include "tests/fuzz/zlvfuzztarget.h"

#include "uikit/utils/hexcolor.h"

ZLV_FUZZ_TARGET(hex_color) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)HexColor::getColorFromHex(text);
}
