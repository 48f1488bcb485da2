/*
 * A small rounded panel showing a fixed line and the page name above a close button, which runs
 * the caller's callback and then takes the panel's route off its navigator.
 */
#include "app/pages/home/ui/zlvhometemporarydialog.h"

#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVHomeTemporaryDialog::ZLVHomeTemporaryDialog(const QString &pageName, std::function<void()> onClose,
                                               QWidget *parent)
    : QFrame(parent)
    , m_pageName(pageName) {
    setObjectName(pageName);
    // The selector names this class because QLabel is a QFrame too: a QFrame rule would give the
    // labels the background and corners as well.
    setStyleSheet(u"ZLVHomeTemporaryDialog { background: #2B2B2B; border-radius: 12px; }"
                  " QLabel { color: white; font-size: 16px; }"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    for (const QString &line : {u"temporary dialog"_s, pageName}) {
        QLabel *label = ZlvPlainText::label(line, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto *close = new QPushButton(u"关闭"_s, this);
    close->setObjectName(u"temporaryDialogClose"_s);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // The callback runs first, while the dialog is still in its route. It has to leave the dialog
    // alive, since the route is looked up from it afterwards.
    connect(close, &QPushButton::clicked, this, [this, onClose = std::move(onClose)] {
        if (onClose)
            onClose();
        // Outside a route, or in one without a navigator, closing does no more than run the
        // callback.
        if (ZlvRoute *route = ZlvRoute::of(this); route && route->navigator())
            route->navigator()->removeRoute(route);
    });
}

ZLVHomeTemporaryDialog::~ZLVHomeTemporaryDialog() = default;
