/*
 * Keeps the shared access point to a nested navigator, created on first use, and handles going
 * back in it.
 */
#include "app/utils/navigatormachine.h"

#include "platform/ui/zlvnavigator.h"

#include <memory>

namespace {
std::unique_ptr<NavigatorMachine> g_machine;
} // namespace

NavigatorMachine &NavigatorMachine::sharedInstance() {
    if (!g_machine)
        g_machine.reset(new NavigatorMachine());
    return *g_machine;
}

void NavigatorMachine::resetForTesting() {
    g_machine.reset();
}

ZlvNavigator *NavigatorMachine::navigator() const {
    return ZlvNavigator::of(m_navigatorContext);
}

void NavigatorMachine::pop() {
    ZlvNavigator *navigator = this->navigator();
    if (!navigator || !navigator->canPop())
        return;
    navigator->pop();
    // Asked again after the pop: while pages remain to go back to, the callback and page states
    // are left alone.
    if (navigator->canPop())
        return;
    if (m_backStateCallback) {
        // Calling a copy keeps the function alive even if the callback replaces itself.
        const BackStateCallback callback = m_backStateCallback;
        callback(false);
    }
    m_pageStates.clear();
}
