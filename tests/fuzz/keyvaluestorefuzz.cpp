#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/services/zlvkeyvaluestore.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The store file as the store reads it: a map of texts or a reason; a map that reads holds texts.
ZLV_FUZZ_TARGET(key_value_store) {
    QString error;
    const auto values = ZlvKeyValueStore::readContent(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), error);
    ZLV_FUZZ_CHECK(values.has_value() == error.isEmpty());
    if (!values)
        return;
    ZLV_FUZZ_CHECK(values->is_object());
    for (const auto &[key, value] : values->items())
        ZLV_FUZZ_CHECK(value.is_string());
}
