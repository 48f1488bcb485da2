#pragma once

#include <QString>

#include <memory>

// A loaded plug-in shared library; unloaded when destroyed.
class ZlvPluginLibrary final {
public:
    ~ZlvPluginLibrary();
    ZlvPluginLibrary(const ZlvPluginLibrary &) = delete;
    ZlvPluginLibrary &operator=(const ZlvPluginLibrary &) = delete;

    // Nothing, with the loader's reason in `error`, when the file cannot be loaded.
    [[nodiscard]] static std::unique_ptr<ZlvPluginLibrary> load(const QString &path,
                                                                QString *error = nullptr);

    // The address of an exported symbol, or null with the reason in `error`.
    [[nodiscard]] void *resolve(const char *symbol, QString *error = nullptr) const;

private:
    explicit ZlvPluginLibrary(void *handle);

    void *m_handle;
};
