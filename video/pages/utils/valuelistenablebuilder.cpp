#include "video/pages/utils/valuelistenablebuilder.h"

#include "platform/core/zlvchangenotifier.h"

#include <QApplication>

ValueListenableBuilder::ValueListenableBuilder(std::initializer_list<ZlvChangeNotifier *> notifiers,
                                               Builder builder, QWidget *parent)
    : QWidget(parent)
    , m_builder(std::move(builder)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (ZlvChangeNotifier *notifier : notifiers)
        notifier->addListener(this, [this] { rebuild(); });
    rebuild();
}

void ValueListenableBuilder::rebuild() {
    if (m_built) {
        // Focus inside the part about to go would move on to the next focusable widget as the
        // part hides, and a scroll area around it would scroll to show that one: the page would
        // jump under the user's pointer with every reload.
        if (QWidget *focus = QApplication::focusWidget(); focus && m_built->isAncestorOf(focus))
            focus->clearFocus();
        layout()->removeWidget(m_built);
        m_built->hide();
        m_built->deleteLater();
    }
    m_built = m_builder ? m_builder(this) : nullptr;
    if (m_built) {
        layout()->addWidget(m_built);
        m_built->show();
    }
}
