#pragma once

#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"

#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

// A plain page for route tests: it records its page name and the route it lives in (the builder's
// context is its parent) and shows them.
class ZlvRouteTestPage final : public QWidget {
public:
    ZlvRouteTestPage(const QString &pageName, QWidget *parent)
        : QWidget(parent)
        , m_pageName(pageName) {
        if (const ZlvRoute *route = ZlvRoute::of(parent)) {
            m_routeName = route->name();
            m_argumentsText = route->arguments().toDebugText();
        } else {
            m_argumentsText = QStringLiteral("null");
        }
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        layout->setAlignment(Qt::AlignCenter);
        const QString lines[] = {m_pageName, QStringLiteral("route: ") + m_routeName,
                                 QStringLiteral("arguments: ") + m_argumentsText};
        for (const QString &line : lines)
            layout->addWidget(ZlvPlainText::label(line, this));
    }

    [[nodiscard]] const QString &pageName() const { return m_pageName; }
    [[nodiscard]] const QString &routeName() const { return m_routeName; }
    [[nodiscard]] const QString &argumentsText() const { return m_argumentsText; }

private:
    QString m_pageName;
    QString m_routeName;
    QString m_argumentsText;
};
