#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "tests/fuzz/zlvfuzzjson.h"

// A tab's page data as the home tab page handles it: read, the "more" links and the member panel
// moved, the body printed.
ZLV_FUZZ_TARGET(page_data) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    zlvFuzzRecord<HomeDataModel>(*json);
    if (auto page = HomeDataModel::fromJson(*json)) {
        HomeViewModel::addMoreOperatiomn(*page);
        HomeViewModel::vipDatasAdjustment(*page);
        (void)ZlvJsonText::compact(page->toJson());
    }
    (void)ZlvJsonText::compact(*json);
}
