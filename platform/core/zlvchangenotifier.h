#pragma once

#include <QObject>
#include <functional>

// A model object that tells its listeners it changed. Listeners connect to changed() with a
// context object, so a listener dies with its context.
class ZlvChangeNotifier : public QObject {
    Q_OBJECT
public:
    explicit ZlvChangeNotifier(QObject *parent = nullptr);
    ~ZlvChangeNotifier() override;

    void notifyListeners();
    // Calls `listener` on every change until `context` is destroyed.
    QMetaObject::Connection addListener(const QObject *context, std::function<void()> listener);

Q_SIGNALS:
    void changed();
};
