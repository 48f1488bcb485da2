#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/services/zlviso8601.h"
#include "tests/fuzz/zlvfuzzjson.h"
#include "tests/support/zlvtimezonescope.h"

#include <array>

namespace {
// Zones with the gaps and jumps a local time can fall into: the first byte picks one.
constexpr std::array<const char *, 6> kZones = {"UTC",          "Europe/Berlin",     "Asia/Shanghai",
                                                "Pacific/Apia", "America/Sao_Paulo", "Australia/Lord_Howe"};
} // namespace

// The first byte picks the local time zone, the rest is the text. Whatever the reader accepts,
// the writer writes as a text that reads back equal.
ZLV_FUZZ_TARGET(iso8601) {
    if (size == 0)
        return;
    const ZlvTimeZoneScope zone(kZones[data[0] % kZones.size()]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const auto value = ZlvIso8601::parse(text);
    if (!value)
        return;
    ZLV_FUZZ_CHECK(value->dateTime.isValid());
    const QString written = ZlvIso8601::write(*value);
    ZLV_FUZZ_CHECK(!written.isEmpty());
    ZLV_FUZZ_CHECK(ZlvIso8601::parse(written) == value);
}
