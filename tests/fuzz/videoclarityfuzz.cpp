#include "tests/fuzz/zlvfuzztarget.h"

#include "tests/fuzz/zlvfuzzjson.h"
#include "video/pages/model/repository.h"
#include "video/pages/model/zlvvideoclarity.h"

// One clarity entry, and a whole clarity answer as the repository reads it.
ZLV_FUZZ_TARGET(video_clarity) {
    const std::optional<ZlvJson> json = zlvFuzzJson(data, size);
    if (!json)
        return;
    (void)zlvvideo::ZlvVideoClarity::fromJson(*json);
    static const Repository repository;
    (void)Repository::readClarityList(*json, repository.clarityNames());
    (void)Repository::readResItems(*json);
    (void)Repository::readRecommendList(*json);
}
