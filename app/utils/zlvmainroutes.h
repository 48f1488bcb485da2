#pragma once

// The main package's route table: its first use registers "filterpage", "/search",
// "ZLVArtTrainingDetailPage", "ZLVArtTrainingIntroducePage" and "kZLVArtTrainingSearchPage".
class ZLVMainRoutes final {
public:
    [[nodiscard]] static ZLVMainRoutes &instance();
    // Test-only: the next instance() registers again.
    static void resetForTesting();

    // Creates the three registrars in this order: video, main, mine (each registers once).
    static void instancePluginRoutes();

private:
    ZLVMainRoutes();
};
