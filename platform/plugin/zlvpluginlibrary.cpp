/*
 * Wraps the platform's loader so that one object owns one loaded library. load creates that object
 * only for a non-null handle, so resolve and the destructor use the handle unchecked. Addresses
 * from resolve are valid only while the object lives.
 */
#include "platform/plugin/zlvpluginlibrary.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {
// Call this directly after the failure: other system calls can overwrite the Windows code, and
// dlerror clears its text once read.
QString lastError() {
#if defined(_WIN32)
    return QStringLiteral("error %1").arg(GetLastError());
#else
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
#endif
}
} // namespace

ZlvPluginLibrary::ZlvPluginLibrary(void *handle)
    : m_handle(handle) {}

ZlvPluginLibrary::~ZlvPluginLibrary() {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(m_handle));
#else
    dlclose(m_handle);
#endif
}

std::unique_ptr<ZlvPluginLibrary> ZlvPluginLibrary::load(const QString &path, QString *error) {
#if defined(_WIN32)
    void *handle = LoadLibraryW(reinterpret_cast<const wchar_t *>(path.utf16()));
#else
    // Local: plug-ins stay apart from each other and from the program.
    void *handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (!handle) {
        if (error)
            *error = lastError();
        return nullptr;
    }
    return std::unique_ptr<ZlvPluginLibrary>(new ZlvPluginLibrary(handle));
}

void *ZlvPluginLibrary::resolve(const char *symbol, QString *error) const {
#if defined(_WIN32)
    void *address = reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(m_handle), symbol));
#else
    // Clears any older error, so that text read after dlsym belongs to this lookup.
    dlerror();
    void *address = dlsym(m_handle, symbol);
#endif
    if (!address && error)
        *error = lastError();
    return address;
}
