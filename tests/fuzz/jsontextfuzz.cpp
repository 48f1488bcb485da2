#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"

// Any JSON text the program reads: it reads or not, and what reads is printed. Printed text
// reads back: checked for every text the fuzzer makes (scripts/fuzz.sh keeps them within 64 KiB);
// the large generated reproducers, there for the time and stack limits, go through what the
// program itself does with a text, so their time is the program's.
ZLV_FUZZ_TARGET(json_text) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    const QString line = ZlvJsonText::compact(*json);
    if (size <= 64 * 1024)
        ZLV_FUZZ_CHECK(ZlvJsonText::parse(line.toStdString()).has_value());
}
