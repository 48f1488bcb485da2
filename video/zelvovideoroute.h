#pragma once

// The video package's route registrar: its first use registers "tv/tvPlayer" and
// "fanschool/detail" (both the detail page) in ZLVRoutes; later uses register nothing.
class ZELVOVideoRoute final {
public:
    [[nodiscard]] static ZELVOVideoRoute &instance();
    // Test-only: the next instance() registers again.
    static void resetForTesting();

private:
    ZELVOVideoRoute();
};
