/*
 * Assembles a category page piece by piece as its data arrives. The view model notifies the page,
 * and each notification adds whichever parts have become available and are not yet shown. A fixed
 * gap widget serves as the anchor for inserting them, so the order on screen does not depend on
 * the order of loading.
 */
#include "app/pages/mall/ui/zlvmallhomeotherpage.h"

#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/viewmodel/zlvmallhomeotherviewmodel.h"
#include "platform/ui/zlvscrollarea.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallactivityarea.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMallHomeOtherPage::ZLVMallHomeOtherPage(std::int64_t cateId, QWidget *parent)
    : QWidget(parent)
    , m_cateId(cateId)
    , m_viewModel(std::make_unique<ZLVMallHomeOtherViewModel>(cateId)) {
    setObjectName(u"ZLVMallHomeOtherPage"_s);
    m_scroll = new ZlvScrollArea(this);
    auto *content = new QWidget();
    content->setObjectName(u"mallCategoryColumn"_s);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_gap = new QWidget(content);
    m_gap->setFixedHeight(15);
    m_column->addWidget(m_gap);
    // The stretch stays last and takes spare height, so a short page keeps its parts at the top.
    m_column->addStretch(1);
    m_scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_viewModel->addListener(this, [this] { rebuild(); });
}

// Defined here, where the view model's type is complete, as the unique_ptr needs to delete it.
ZLVMallHomeOtherPage::~ZLVMallHomeOtherPage() = default;

void ZLVMallHomeOtherPage::rebuild() {
    QWidget *content = m_scroll->widget();
    // Order in the column: banner, icons, the gap, goods.
    if (!m_banner && m_viewModel->bannerViewModel()) {
        // The null check on the member makes repeated notifications harmless: a part is created
        // once and later calls pass it by.
        m_banner = new ZLVMallBannerWidget(m_viewModel->bannerViewModel(), content);
        m_column->insertWidget(0, m_banner);
    }
    if (!m_categoryArea && m_viewModel->categoryViewModel()) {
        m_categoryArea =
            new ZLVGlobalSectionTemplateMallActivityArea(m_viewModel->categoryViewModel(), content);
        // The gap's index is looked up each time because earlier inserts move it. With the banner
        // at 0 the gap is at 1; the icons go in at 1, the gap moves to 2, and the goods follow at
        // 3.
        m_column->insertWidget(m_column->indexOf(m_gap), m_categoryArea);
    }
    if (!m_goodsGrid && m_viewModel->goodsViewModel()) {
        m_goodsGrid = new ZLVMallHomeGridviewWidget(m_viewModel->goodsViewModel(), content);
        m_column->insertWidget(m_column->indexOf(m_gap) + 1, m_goodsGrid);
    }
}
