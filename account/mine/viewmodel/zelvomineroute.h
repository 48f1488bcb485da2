#pragma once

// The account package's route registrar: its first use registers "zelvocoinstaskcenter",
// "zelvocoinsdetail", "medal" and "medalWear" in ZLVRoutes; later uses register nothing.
class ZELVOMineRoute final {
public:
    [[nodiscard]] static ZELVOMineRoute &instance();
    // Test-only: the next instance() registers again.
    static void resetForTesting();

private:
    ZELVOMineRoute();
};
