#pragma once

// Keeps the program's own console lines out of a bench's tables: only messages at least as grave
// as the level chosen reach standard error.
class ZlvBenchConsole final {
public:
    enum class Shown { errors, warningsAndErrors };

    static void install(Shown shown = Shown::errors);
};
