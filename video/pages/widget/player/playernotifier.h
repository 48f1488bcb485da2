#pragma once

#include "platform/core/zlvchangenotifier.h"

// Whether the controls of one player view are hidden; the inline player and its full-screen
// page share it, so both show and hide together.
class PlayerNotifier final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // Hidden at first.
    [[nodiscard]] static PlayerNotifier *init(QObject *parent = nullptr);

    [[nodiscard]] bool hideStuff() const { return m_hideStuff; }
    // Notifies on every set, equal or not.
    void setHideStuff(bool hideStuff);

private:
    explicit PlayerNotifier(bool hideStuff, QObject *parent);

    bool m_hideStuff;
};
