/*
 * Switches between a loading text and a scrolling column, and fills that column as the view
 * model's data arrives. View model notices and window resizes both lead to `rebuild`, which can
 * run any number of times: it makes each part once and afterwards only updates it. The split of
 * the goods comes first in each build, since the promotion row and the goods grid read its two
 * halves.
 */
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"

#include "app/pages/mall/ui/zlvmallbannerwidget.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/ui/zlvmallhomepromotionrow.h"
#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvwindow.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMallHomeRecommendPage::ZLVMallHomeRecommendPage(QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::make_unique<ZLVMallHomeRecommendViewModel>()) {
    setObjectName(u"ZLVMallHomeRecommendPage"_s);
    m_stack = new QStackedLayout(this);
    m_loading = new QLabel(u"数据加载中.."_s, this);
    m_loading->setTextFormat(Qt::PlainText);
    m_loading->setAlignment(Qt::AlignCenter);
    // The first widget added to a stacked layout becomes the current one, so this shows before any
    // `rebuild` has run.
    m_stack->addWidget(m_loading);

    m_scroll = new ZlvScrollArea(this);
    auto *content = new QWidget();
    content->setObjectName(u"mallRecommendColumn"_s);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Stays last, as the parts are inserted before it, and keeps a short column at the top.
    m_column->addStretch(1);
    m_scroll->setWidget(content);
    m_stack->addWidget(m_scroll);

    m_viewModel->addListener(this, [this] { rebuild(); });
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

// The view model is destroyed here, before QWidget deletes the children, so the promotion row must
// not use its borrowed pointer while being destroyed.
ZLVMallHomeRecommendPage::~ZLVMallHomeRecommendPage() = default;

void ZLVMallHomeRecommendPage::rebuild() {
    if (!m_viewModel->positionsDone()) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    const int windowWidth = ZlvWindow::size().width();
    // Gives no notice of its own, so calling it from this listener does not loop. The promotions
    // count as present under the same condition by which the row builds them.
    m_viewModel->updateAdaptationGridView(
        ZLVMallHomeRecommendViewModel::goodsWidthForWindow(windowWidth),
        ZLVMallHomePromotionRow::sideColumnsForWindow(windowWidth, !m_viewModel->recObjectList().empty()));
    QWidget *content = m_scroll->widget();
    if (!m_banner && m_viewModel->bannerViewModel()) {
        m_banner = new ZLVMallBannerWidget(m_viewModel->bannerViewModel(), content);
        m_column->insertWidget(0, m_banner);
    }
    if (!m_promotionRow) {
        m_promotionRow = new ZLVMallHomePromotionRow(m_viewModel.get(), content);
        m_column->insertWidget(m_banner ? 1 : 0, m_promotionRow);
    } else {
        m_promotionRow->rebuild();
    }
    if (const auto &goods = m_viewModel->goodsViewModel()) {
        if (!m_goodsGrid) {
            m_goodsGrid = new ZLVMallHomeGridviewWidget(goods, content);
            m_column->insertWidget(m_column->indexOf(m_promotionRow) + 1, m_goodsGrid);
        } else {
            m_goodsGrid->setViewModel(goods);
        }
    }
    m_stack->setCurrentWidget(m_scroll);
}
