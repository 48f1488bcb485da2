/*
 * Parses the fuzz input once and runs the same JSON value through six record types, so one input
 * exercises every reader here whatever shape it has.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "sections/core/uisection/mode/art/alladvlist.h"
#include "sections/core/uisection/mode/art/zlvartbannermodel.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/mode/art/zlvartorglistmodel.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The art-training records: adverts, banner, categories with their tree, organisations, search.
ZLV_FUZZ_TARGET(art_records) {
    const auto json = zlvFuzzJson(data, size);
    // Input that does not parse ends the run early; the record checks start from a JSON value, not
    // from raw bytes.
    if (!json)
        return;
    zlvFuzzRecord<AllAdvList>(*json);
    zlvFuzzRecord<ZlvArtBannerModel>(*json);
    zlvFuzzRecord<ZlvArtCategoryModel>(*json);
    zlvFuzzRecord<ZlvArtSubCategoryListModel>(*json);
    zlvFuzzRecord<ZlvArtOrgListModel>(*json);
    zlvFuzzRecord<ZlvArtSearchModel>(*json);
}
