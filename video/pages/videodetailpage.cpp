/*
 * Wraps the detail page's state widget in a layout without margins, so that it fills the page and
 * is deleted with it.
 */
#include "video/pages/videodetailpage.h"

#include "video/pages/videodetailstate.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VideoDetailPage::VideoDetailPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"VideoDetailPage"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_state = new VideoDetailState(this);
    layout->addWidget(m_state);
}

VideoDetailPage::~VideoDetailPage() = default;
