/*
 * Keeps creators on a host widget in a child ZlvProvider and resolves a type by walking up the
 * parents, where the nearest host with an entry for it wins.
 */
#include "platform/ui/zlvprovider.h"

#include <QWidget>

ZlvProvider::ZlvProvider(QWidget *host)
    : QObject(host) {}

ZlvProvider::~ZlvProvider() = default;

void ZlvProvider::provideErased(QWidget *host, std::type_index type, std::function<QObject *()> creator) {
    if (!host)
        return;
    auto *provider = host->findChild<ZlvProvider *>(QString(), Qt::FindDirectChildrenOnly);
    if (!provider)
        provider = new ZlvProvider(host);
    // Providing a type again on the same host replaces its creator and drops the cached instance.
    provider->m_entries[type] = Entry{std::move(creator), {}};
}

QObject *ZlvProvider::lookup(const QWidget *widget, std::type_index type) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        auto *provider = w->findChild<ZlvProvider *>(QString(), Qt::FindDirectChildrenOnly);
        if (!provider)
            continue;
        const auto it = provider->m_entries.find(type);
        if (it == provider->m_entries.end())
            continue;
        Entry &entry = it->second;
        // Created lazily, and again should the object have gone away.
        if (!entry.instance && entry.creator)
            entry.instance = entry.creator();
        // A null result also ends the search; hosts further up are not asked.
        return entry.instance;
    }
    return nullptr;
}
