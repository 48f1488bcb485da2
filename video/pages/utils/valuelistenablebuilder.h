#pragma once

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <initializer_list>

class ZlvChangeNotifier;

// A view made again by its builder whenever one of its notifiers notifies (the one-value
// sibling of ValueListenableBuilder2, for views that read their values themselves). The old view
// is deleted later: the notification may come from a tap inside it.
class ValueListenableBuilder final : public QWidget {
public:
    using Builder = std::function<QWidget *(QWidget *context)>;

    ValueListenableBuilder(std::initializer_list<ZlvChangeNotifier *> notifiers, Builder builder,
                           QWidget *parent = nullptr);

    void rebuild();
    [[nodiscard]] QWidget *built() const { return m_built; }

private:
    Builder m_builder;
    QPointer<QWidget> m_built;
};
