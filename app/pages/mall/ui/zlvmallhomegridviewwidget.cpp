/*
 * Lays goods out in a virtual grid and sizes its rows from the window width. The view model's
 * goods are copied when cards are set up, and a builder then makes single cards from that copy on
 * demand. A resize changes only the card height; replacing the view model sets up the cards again.
 */
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"

#include "app/pages/mall/ui/zlvmallhomegridcard.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvmallweblink.h"

#include <QDebug>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

ZLVMallHomeGridviewWidget::ZLVMallHomeGridviewWidget(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(viewModel)) {
    m_grid = new ZlvVirtualList(Qt::Vertical, this);
    m_grid->setObjectName(u"mallGoodsGrid"_s);
    m_grid->setMaxItemBreadth(kMaxCardWidth);
    m_grid->setSpacing(kSpacing, kSpacing);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, 0, kMargin, 0);
    layout->addWidget(m_grid);
    makeCards();
    rebuild();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVMallHomeGridviewWidget::~ZLVMallHomeGridviewWidget() = default;

double ZLVMallHomeGridviewWidget::adWidth(double windowWidth) {
    const double x = windowWidth - 120 - 20;
    // Without this return, a width of 140 would give k = 0 and a division by zero. For a window of
    // 480, x = 340, k = 2 and the result is (340 - 10) / 2 = 165, so rebuild sets a height of 245.
    if (x <= 0)
        return 0;
    const double k = std::ceil(x / kMaxCardWidth);
    return (x - (k * kSpacing - kSpacing)) / k;
}

void ZLVMallHomeGridviewWidget::setViewModel(
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel) {
    // Pointers are compared, not contents: passing the same view model again does not read its
    // goods anew.
    if (viewModel != m_viewModel) {
        m_viewModel = std::move(viewModel);
        makeCards();
    }
    rebuild();
}

void ZLVMallHomeGridviewWidget::rebuild() {
    // Whole pixels, as the promotion row beside the goods rounds its height.
    m_grid->setItemExtent(int(std::lround(adWidth(ZlvWindow::size().width()) + 80)));
}

int ZLVMallHomeGridviewWidget::cardCount() const {
    return m_grid->count();
}

ZLVMallHomeGridCard *ZLVMallHomeGridviewWidget::cardAt(int index) const {
    // The cast passes a null on, so callers must expect null for a card that is not made.
    return qobject_cast<ZLVMallHomeGridCard *>(m_grid->itemAt(index));
}

void ZLVMallHomeGridviewWidget::makeCards() {
    const ZLVMallHomeItemList items = m_viewModel ? m_viewModel->mallItems() : ZLVMallHomeItemList();
    // Cards are made as they come near the view.
    m_grid->setItems(int(items.size()), [this, items](int index) -> QWidget * {
        const std::shared_ptr<ZLVMallHomeItem> &item = items[std::size_t(index)];
        // A null entry becomes an empty card rather than being skipped, which keeps card index and
        // goods index equal.
        const ZLVMallHomeItem shown = item ? *item : ZLVMallHomeItem();
        auto *card = new ZLVMallHomeGridCard(shown);
        const QString name = shown.name.value_or(QString());
        const QString id = shown.id.value_or(QString());
        connect(card, &ZLVMallHomeGridCard::clicked, this, [name, id] {
            qInfo().noquote() << u"点击了："_s + name;
            ZLVMallWebLink::open(ZLVMallWebLink::goodsDetailAddress(id));
        });
        return card;
    });
}
