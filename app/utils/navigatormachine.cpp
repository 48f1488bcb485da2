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

void NavigatorMachine::pop() {
    ZlvNavigator *navigator = m_navigatorContext ? ZlvNavigator::of(m_navigatorContext) : nullptr;
    if (!navigator || !navigator->canPop())
        return;
    navigator->pop();
    if (navigator->canPop())
        return;
    if (m_backStateCallback) {
        const BackStateCallback callback = m_backStateCallback;
        callback(false);
    }
    m_pageStates.clear();
}
