/*
 * Reads a list of labels from JSON, converts it into filter nodes, looks one value up among them
 * and prints each label.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/filterpage/model/zlvvideolables.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "platform/json/zlvrecordlist.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// The label tree answer, read and turned into the filter's nodes.
ZLV_FUZZ_TARGET(video_lables) {
    const std::optional<ZlvJson> json =
        ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    const auto labels = zlvReadRecordList<ZlvVideoLables>(*json);
    if (!labels)
        return;
    // The result is tested before the lookup dereferences it; the labels are printed below even
    // when no nodes came out.
    const auto nodes = VideoLabelViewModel::labelVideoItems(labels);
    if (nodes)
        (void)VideoLabelViewModel::itemWithValue(QStringLiteral("动漫"), *nodes);
    for (const ZlvVideoLables &label : *labels)
        (void)label.toJson().dump();
}
