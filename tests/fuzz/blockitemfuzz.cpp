#include "tests/fuzz/zlvfuzztarget.h"

#include "sections/core/uisection/mode/actworkrspdtolistelement.h"
#include "sections/core/uisection/mode/blockitem.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/mode/mespageuserinfo.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The parts of the page data on their own: blocks, cards, works and the member panel.
ZLV_FUZZ_TARGET(block_item) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    zlvFuzzRecord<Child>(*json);
    zlvFuzzRecord<BlockItem>(*json);
    zlvFuzzRecord<ActWorkRspDtoListElement>(*json);
    zlvFuzzRecord<MesPageUserInfo>(*json);
}
