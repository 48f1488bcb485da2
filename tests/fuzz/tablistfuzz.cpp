#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/home/model/hometopmodel.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The tab list body: the top models and the tab list the top bar builds of them.
ZLV_FUZZ_TARGET(tab_list) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    zlvFuzzRecord<HomeTopModel>(*json);
    (void)HomeTopBarViewModel::tabsFromBody(*json);
}
