/*
 * Builds a centred column of four labels that name a page and the route it was opened with.
 * Everything is read once in the constructor, so later changes to the route do not show.
 */
#include "uikit/utils/zlvtemporarypage.h"

#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVTemporaryPage::ZLVTemporaryPage(const QString &pageName, QWidget *parent)
    : QWidget(parent)
    , m_pageName(pageName) {
    // Without a route the name stays empty, and the last two lines read "route: " and "arguments:
    // null".
    if (const ZlvRoute *route = ZlvRoute::of(parent)) {
        m_routeName = route->name();
        m_argumentsText = route->arguments().toDebugText();
    } else {
        m_argumentsText = u"null"_s;
    }
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    const QStringList lines = {u"temporary page"_s, m_pageName, u"route: "_s + m_routeName,
                               u"arguments: "_s + m_argumentsText};
    for (const QString &line : lines) {
        QLabel *label = ZlvPlainText::label(line, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
}

ZLVTemporaryPage::~ZLVTemporaryPage() = default;
