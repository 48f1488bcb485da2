#pragma once

#include <QString>

// Full URLs on the second API base.
class NetEnvManager final {
public:
    NetEnvManager() = delete;
    // The second API base followed by `path`, with "/" between them when `path` lacks one.
    [[nodiscard]] static QString getUrlByPath(const QString &path);
};
