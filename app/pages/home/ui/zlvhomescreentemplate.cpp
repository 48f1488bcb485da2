#include "app/pages/home/ui/zlvhomescreentemplate.h"

#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/sectioncenter/zlvglobalsectiontemplatefactory.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "uikit/utils/zlvpatformview.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QWidget *emptyBox(QWidget *parent) {
    auto *box = new QWidget(parent);
    box->setFixedHeight(0);
    return box;
}

QString groupsText(const std::vector<std::vector<int>> &groups) {
    QStringList parts;
    for (const auto &group : groups) {
        QStringList positions;
        for (int position : group)
            positions.append(QString::number(position));
        parts.append(u"["_s + positions.join(u", "_s) + u"]"_s);
    }
    return u"["_s + parts.join(u", "_s) + u"]"_s;
}
} // namespace

ZLVHomeScreenTemplate::ZLVHomeScreenTemplate(HomeBarItem item, QWidget *parent)
    : QWidget(parent)
    , m_item(std::move(item)) {
    setObjectName(u"ZLVHomeScreenTemplate"_s);
    // Dark while loading, so the white loading text shows; the sections lie on the card colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kLoadingBackground));
    setPalette(palette);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_loading = ZlvPlainText::label(u"数据加载中..."_s, this);
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setStyleSheet(u"color: white; font-size: 18px;"_s);
    root->addWidget(m_loading);

    // No top inset: the home screen's top bar lies over the first section.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"homeTabScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(m_scroll);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The column's minimum would be the sum of the sections' size hints, which are larger than
    // their heights at the column's width, and the surplus would show as a blank tail. Ignoring it
    // leaves the scroll area the column's height for its width: the page ends with its end space.
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_scroll->setWidget(m_content);
    m_scroll->hide();
    root->addWidget(m_scroll);

    m_viewModel = new HomeViewModel(m_item.code, this);
    connect(m_viewModel, &ZlvChangeNotifier::changed, this, &ZLVHomeScreenTemplate::rebuild);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { build(false); });
    rebuild();
}

ZLVHomeScreenTemplate::~ZLVHomeScreenTemplate() = default;

void ZLVHomeScreenTemplate::rebuild() {
    build(true);
}

void ZLVHomeScreenTemplate::build(bool refreshViews) {
    qInfo().noquote() << u"当前的模块为："_s + m_item.code;
    if (!m_viewModel->body())
        return;
    if (!m_built) {
        buildSections();
        refreshViews = false; // views just made have built themselves
    }
    layOut(refreshViews);
}

std::vector<ZLVSectionView *>
ZLVHomeScreenTemplate::assembleSections(const std::shared_ptr<const HomeDataModel> &page, QWidget *parent) {
    std::vector<ZLVSectionView *> views;
    if (!page)
        return views;
    for (const Child &block : page->children) {
        // Only a block with cards or a member panel is shown; asking first keeps the factory from
        // making views (and their requests) that would be thrown away.
        if (block.blockItems.empty() && !block.mesPageUserInfo)
            continue;
        const std::optional<std::int64_t> typeId = ZLVGlobalSectionViewModelBase::typeIdOf(block);
        if (!typeId) {
            qInfo().noquote() << u"模块的 typeId 不是整数，跳过："_s + block.blockIndex;
            continue;
        }
        const ZLVGlobalSectionViewModelBase viewModel(*typeId, block.blockIndex,
                                                      std::shared_ptr<const Child>(page, &block));
        if (ZLVSectionView *view = ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(viewModel, parent))
            views.push_back(view);
    }
    return views;
}

std::vector<std::vector<int>> ZLVHomeScreenTemplate::advertisementGroups(const QList<QString> &kindTags) {
    std::vector<std::vector<int>> groups;
    for (qsizetype i = 0; i < kindTags.size(); ++i) {
        if (kindTags[i] != ZLVGlobalSectionAd::kKindTag)
            continue;
        if (groups.empty() || groups.back().size() == 2)
            groups.emplace_back();
        groups.back().push_back(int(i));
    }
    return groups;
}

int ZLVHomeScreenTemplate::advertisementBoxWidth(int windowWidth) {
    return isDesktopApp() ? (windowWidth - ZLVHomeTabColumn::kWidth) / 2 : windowWidth / 2;
}

void ZLVHomeScreenTemplate::buildSections() {
    m_built = true;
    _layoutAdjustment(assembleSections(m_viewModel->body(), m_content));
    m_sections.append(new ZLVSectionSpacer(kEndSpace, m_content));
    for (QWidget *entry : std::as_const(m_sections))
        m_column->addWidget(entry);
    m_column->addStretch(1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().cardBackgroundColor());
    palette.setColor(QPalette::Base, ZLVThemeManager::shareInstance().cardBackgroundColor());
    setPalette(palette);
    m_loading->hide();
    m_scroll->show();
}

void ZLVHomeScreenTemplate::_layoutAdjustment(const std::vector<ZLVSectionView *> &views) {
    QList<QString> kinds;
    for (const ZLVSectionView *view : views)
        kinds.append(view->kindTag());
    const std::vector<std::vector<int>> groups = advertisementGroups(kinds);
    const bool paired = !groups.empty() && groups.front().size() == 2;
    if (paired)
        qInfo().noquote() << u"合并组的内容为, resultIndexGroup : "_s + groupsText(groups);

    QList<QWidget *> rows;
    if (paired) {
        for (const auto &group : groups) {
            if (group.size() != 2)
                continue;
            auto *row = new QWidget(m_content);
            row->setObjectName(u"homeAdvertisementRow"_s);
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            for (int position : group) {
                auto *box = new QWidget(row);
                auto *boxLayout = new QVBoxLayout(box);
                boxLayout->setContentsMargins(0, 0, 0, 0);
                boxLayout->addWidget(views[std::size_t(position)]);
                layout->addWidget(box);
                m_advertisementBoxes.append(box);
            }
            layout->addStretch(1);
            rows.append(row);
        }
    }

    qsizetype advertisement = 0;
    for (ZLVSectionView *view : views) {
        if (view->kindTag() != ZLVGlobalSectionAd::kKindTag) {
            m_sections.append(view);
            m_sectionViews.push_back(view);
            continue;
        }
        if (advertisement < rows.size())
            m_sections.append(rows[advertisement]);
        else
            m_sections.append(emptyBox(m_content));
        ++advertisement;
        // An advertisement without a partner is never shown.
        if (view->parentWidget() == m_content) {
            view->hide();
            view->deleteLater();
        } else
            m_sectionViews.push_back(view);
    }
}

void ZLVHomeScreenTemplate::layOut(bool refreshViews) {
    const int width = advertisementBoxWidth(ZlvWindow::size().width());
    for (const QPointer<QWidget> &box : std::as_const(m_advertisementBoxes)) {
        if (box)
            box->setFixedWidth(width);
    }
    // Each view builds itself when made and follows the window itself; a notification refreshes
    // every view from its view model.
    if (!refreshViews)
        return;
    for (ZLVSectionView *view : m_sectionViews)
        view->rebuild();
}
