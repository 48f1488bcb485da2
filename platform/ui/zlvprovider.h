#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>

class QWidget;

// Hands an object of type T to a widget and everything below it; a view below reads it with
// of<T>(this) and listens to its changed() signal with itself as the context. The creator runs at
// the first read. The provider does not own what it hands out: singletons, or objects whose parent
// is the host.
class ZlvProvider final : public QObject {
    Q_OBJECT
public:
    ~ZlvProvider() override;

    template <class T> static void provide(QWidget *host, std::function<T *()> creator) {
        static_assert(std::is_base_of_v<QObject, T>);
        provideErased(host, typeid(T), [c = std::move(creator)]() -> QObject * { return c ? c() : nullptr; });
    }
    template <class T> static void provideValue(QWidget *host, T *value) {
        provide<T>(host, [p = QPointer<T>(value)] { return p.data(); });
    }
    // The nearest provision of T at `widget` or above it, or nullptr.
    template <class T> [[nodiscard]] static T *of(const QWidget *widget) {
        static_assert(std::is_base_of_v<QObject, T>);
        return static_cast<T *>(lookup(widget, typeid(T)));
    }

private:
    struct Entry {
        std::function<QObject *()> creator;
        QPointer<QObject> instance;
    };

    explicit ZlvProvider(QWidget *host);
    static void provideErased(QWidget *host, std::type_index type, std::function<QObject *()> creator);
    [[nodiscard]] static QObject *lookup(const QWidget *widget, std::type_index type);

    std::map<std::type_index, Entry> m_entries;
};
