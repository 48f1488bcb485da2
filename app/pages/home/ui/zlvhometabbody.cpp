/*
 * Holds the shared tab pages in a margin-free layout and lets go of them before Qt deletes its
 * children.
 */
#include "app/pages/home/ui/zlvhometabbody.h"

#include <QVBoxLayout>

ZLVHomeTabBody::ZLVHomeTabBody(QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

ZLVHomeTabBody::~ZLVHomeTabBody() {
    // Another body may have adopted the pages since; then they stay untouched.
    if (m_pages && m_pages->parent() == this) {
        m_pages->hide();
        m_pages->setParent(nullptr);
    }
}

void ZLVHomeTabBody::adopt(QWidget *pages) {
    if (!pages || pages->parent() == this)
        return;
    m_pages = pages;
    layout()->addWidget(pages);
    // Pages hidden by a destructor stay hidden until shown explicitly.
    pages->show();
}
