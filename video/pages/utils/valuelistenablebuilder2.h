#pragma once

#include "platform/core/zlvvaluenotifier.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

// A view built from two value notifiers at once: whenever either notifies, the builder makes the
// view again from both current values. `child` is handed through to the builder unchanged and
// survives every rebuild.
template <typename A, typename B> class ValueListenableBuilder2 final : public QWidget {
public:
    using Builder =
        std::function<QWidget *(QWidget *context, const A &first, const B &second, QWidget *child)>;

    ValueListenableBuilder2(ZlvValueNotifier<A> &first, ZlvValueNotifier<B> &second, Builder builder,
                            QWidget *child = nullptr, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_first(&first)
        , m_second(&second)
        , m_builder(std::move(builder))
        , m_child(child) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (m_child) {
            m_child->setParent(this);
            m_child->hide();
        }
        first.addListener(this, [this] { rebuild(); });
        second.addListener(this, [this] { rebuild(); });
        rebuild();
    }

    // The view the builder made last (nullptr when it made none).
    [[nodiscard]] QWidget *built() const { return m_built; }

private:
    void rebuild() {
        if (!m_first || !m_second || !m_builder)
            return;
        // The notification may come from inside the old view (a click on it): it goes later.
        if (m_built) {
            if (m_child && m_child->parentWidget() != this) {
                m_child->hide();
                m_child->setParent(this);
            }
            layout()->removeWidget(m_built);
            m_built->hide();
            m_built->deleteLater();
        }
        m_built = m_builder(this, m_first->value(), m_second->value(), m_child);
        if (m_built) {
            layout()->addWidget(m_built);
            m_built->show();
        }
    }

    QPointer<ZlvValueNotifier<A>> m_first;
    QPointer<ZlvValueNotifier<B>> m_second;
    Builder m_builder;
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_built;
};
