#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct VideoLabelViewItem;
// Nodes are shared: the tree holds them and the selection refers to the same nodes.
using VideoLabelViewItemPtr = std::shared_ptr<VideoLabelViewItem>;
using VideoLabelViewItemList = std::vector<VideoLabelViewItemPtr>;

// One node of the label filter's tree: a root ("全部", "排序方式"), a label node from the
// service's tree, or a sort entry.
struct VideoLabelViewItem {
    QString value; // what the node adds to the label text; "" for sort entries
    QString name;  // the text shown
    QString label; // the text a start key is matched against
    std::optional<VideoLabelViewItemList> children;
    bool isSelected = false;
    bool isExpanded = false;
    std::optional<QString> sortKey;
    bool isClickable = false;

    [[nodiscard]] bool hasChildren() const { return children && !children->empty(); }
};
