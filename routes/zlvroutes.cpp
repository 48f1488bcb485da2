/*
 * Keeps one process-wide table of page builders by name and, beside it, a list of the names.
 * Registration and the test reset change both together, so the two hold the same names.
 */
#include "routes/zlvroutes.h"

ZLVRoutes &ZLVRoutes::instance() {
    // Never destroyed: navigators hold a pointer to the map until the process ends.
    static ZLVRoutes *registry = new ZLVRoutes();
    return *registry;
}

void ZLVRoutes::resetForTesting() {
    instance().m_routes.clear();
    instance().m_order.clear();
}

void ZLVRoutes::registerRoutesWithMap(const RouteMap &routes) {
    for (const auto &[name, builder] : routes) {
        // A name enters the list once: registering a, b, a leaves a, b, with the later builder for
        // a.
        if (!m_routes.contains(name))
            m_order.append(name);
        m_routes[name] = builder;
    }
}

bool ZLVRoutes::isSupportOrvexRouteJump(const QString &path) const {
    return m_routes.contains(path);
}

ZlvPageBuilder ZLVRoutes::builderFor(const QString &name) const {
    const auto it = m_routes.find(name);
    return it == m_routes.end() ? ZlvPageBuilder() : it->second;
}
