#include "app/pages/filterpage/ui/zlvfilterlabelselector.h"

#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"
#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "uikit/utils/zlvthememanager.h"

#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

ZLVFilterLabelSelector::ZLVFilterLabelSelector(VideoLabelViewModel *viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"videoLabelShow"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    setPalette(palette);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (m_viewModel)
        m_viewModel->addListener(this, [this] { rebuild(); });
    rebuild();
}

ZLVFilterLabelSelector::~ZLVFilterLabelSelector() = default;

void ZLVFilterLabelSelector::rebuild() {
    // A tap on a name rebuilds from inside that name's handler: the old rows go later.
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 0, 10, 0);
    column->setSpacing(0);
    if (!m_viewModel || m_viewModel->labelItems().empty()) {
        content->setFixedHeight(10);
    } else {
        RowSizes sizes;
        for (const VideoLabelViewItemPtr &root : m_viewModel->labelItems())
            column->addWidget(rootBlock(root, content, sizes));
        m_rowSizes = std::move(sizes);
    }
    m_content = content;
    m_layout->addWidget(content);
    content->show();
}

QWidget *ZLVFilterLabelSelector::rootBlock(const VideoLabelViewItemPtr &root, QWidget *parent,
                                           RowSizes &sizes) {
    auto *block = new QWidget(parent);
    block->setObjectName(u"filterLabelWidgetItemView"_s);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!root->children)
        return block;

    // A row of the same node as before goes on with the sizes measured for it.
    auto addRow = [this, block, &sizes](const VideoLabelViewItemPtr &owner) {
        auto *row = new ZLVFilterLabelRow(
            owner,
            [viewModel = m_viewModel](const VideoLabelViewItemPtr &item) {
                if (viewModel)
                    viewModel->clickItem(item);
            },
            block);
        const auto before = m_rowSizes.find(owner.get());
        if (before != m_rowSizes.end())
            row->adoptSizes(before->second.second);
        sizes[owner.get()] = {owner, row->sizes()};
        return row;
    };
    column->addWidget(addRow(root));

    // One further row per child with a list of children; children of the same name share the
    // later child's row, in the place of the first. Only the expanded child's row shows, so only
    // that one is made.
    std::vector<std::pair<QString, VideoLabelViewItemPtr>> further;
    for (const VideoLabelViewItemPtr &child : *root->children) {
        if (!child->children)
            continue;
        auto same = std::find_if(further.begin(), further.end(),
                                 [&child](const auto &entry) { return entry.first == child->name; });
        if (same != further.end())
            same->second = child;
        else
            further.emplace_back(child->name, child);
    }
    for (const auto &[name, child] : further) {
        if (!child->isExpanded)
            continue;
        ZLVFilterLabelRow *row = addRow(child);
        row->setObjectName(u"filterLabelSubRow"_s);
        column->addWidget(row);
    }
    return block;
}
