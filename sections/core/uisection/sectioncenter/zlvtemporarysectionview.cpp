/*
 * Shows a plain labelled box describing the view model it was given and the view it replaces. The
 * text is composed once in the constructor, so later changes of the view model do not reach the
 * label.
 */
#include "sections/core/uisection/sectioncenter/zlvtemporarysectionview.h"

#include <QLabel>
#include <QVBoxLayout>

ZLVTemporarySectionView::ZLVTemporarySectionView(QString standsFor,
                                                 std::shared_ptr<ZLVGlobalSectionViewModelBase> viewModel,
                                                 QWidget *parent)
    : ZLVSectionView(parent)
    , m_standsFor(std::move(standsFor))
    , m_viewModel(std::move(viewModel)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // text() reads both members, so they must be set in the initialiser list before this call.
    auto *label = new QLabel(text(), this);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(label);
    setMinimumHeight(60);
}

ZLVTemporarySectionView::~ZLVTemporarySectionView() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVTemporarySectionView::sectionViewModel() const {
    return m_viewModel;
}

QString ZLVTemporarySectionView::text() const {
    // Both the view model and its title may be missing; either case leaves the title empty.
    const QString title = m_viewModel && m_viewModel->title() ? *m_viewModel->title() : QString();
    return QStringLiteral("temporary section: ") % m_standsFor % u'\n' %
           (m_viewModel ? m_viewModel->kindTag() : QString()) % QStringLiteral(" \"") %
           (m_viewModel ? m_viewModel->templateKey() : QString()) % QStringLiteral("\" ") % title;
}
