#pragma once

#include "platform/ui/zlvroutetable.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The one registry of named pages. The frame's root navigator reads this very map (not a
// copy), and the home screen's pane navigator looks names up in it, so every registrar's routes
// are reachable from both.
class ZLVRoutes final {
public:
    // Entries in the order they are registered.
    using RouteMap = std::vector<std::pair<QString, ZlvPageBuilder>>;

    [[nodiscard]] static ZLVRoutes &instance();
    // Test-only: empties the registry in place (navigators keep a valid table).
    static void resetForTesting();

    [[nodiscard]] const ZlvRouteTable &routes() const { return m_routes; }
    // Adds every entry; an entry under a name already registered replaces the earlier one.
    void registerRoutesWithMap(const RouteMap &routes);
    // True when a registered name equals `path` exactly (case-sensitive, no leading slash added).
    [[nodiscard]] bool isSupportOrvexRouteJump(const QString &path) const;
    // The builder of `name`, or an empty builder.
    [[nodiscard]] ZlvPageBuilder builderFor(const QString &name) const;
    // Names in first-registration order (diagnostics).
    [[nodiscard]] const QStringList &registrationOrder() const { return m_order; }

private:
    ZLVRoutes() = default;

    ZlvRouteTable m_routes;
    QStringList m_order;
};
