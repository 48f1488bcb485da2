#pragma once

#include "platform/ui/zlvroutetable.h"

#include <QWidget>

#include <memory>

class ZlvNavigator;

// A window of the program's size holding a navigator on the program's routes, as the frame
// holds it; its home page is `home` (an empty page when none is given).
class ZlvBenchWindow final {
public:
    explicit ZlvBenchWindow(ZlvPageBuilder home = {});

    [[nodiscard]] QWidget *window() const { return m_window.get(); }
    [[nodiscard]] ZlvNavigator *navigator() const { return m_navigator; }

private:
    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_navigator = nullptr;
};
