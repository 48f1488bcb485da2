#pragma once

#include "platform/core/zlvchangenotifier.h"

#include <utility>

// A change notifier holding one value; setting an equal value notifies nobody.
template <typename T> class ZlvValueNotifier final : public ZlvChangeNotifier {
public:
    explicit ZlvValueNotifier(T initial = T{}, QObject *parent = nullptr)
        : ZlvChangeNotifier(parent)
        , m_value(std::move(initial)) {}

    [[nodiscard]] const T &value() const { return m_value; }
    void setValue(T value) {
        if (value == m_value)
            return;
        m_value = std::move(value);
        notifyListeners();
    }

private:
    T m_value;
};
