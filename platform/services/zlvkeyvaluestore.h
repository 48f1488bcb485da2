#pragma once

#include "platform/core/zlvjson.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct ZlvStoreResult {
    bool ok = false;              // false: the store file could not be read or written
    std::optional<QString> value; // get: the stored text, or nothing when the key is not set
    QString error;                // a short reason when !ok
};

// A persistent text key-value store: one JSON file under the app data folder, created owner-only
// (0600) in a folder of the owner's alone (0700), both tightened at a write, and written
// atomically. Every operation completes later on the event loop; the callback
// runs only while `context` lives. A corrupt or unreadable file reaches the caller as !ok.
class ZlvKeyValueStore final : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const ZlvStoreResult &)>;

    explicit ZlvKeyValueStore(const QString &filePath, QObject *parent = nullptr);
    ~ZlvKeyValueStore() override;

    // The program's store ("<app data folder>/zelvotv-store.json").
    [[nodiscard]] static ZlvKeyValueStore &instance();
    // Test-only: the next instance() uses this file (empty: the default path again).
    static void resetForTesting(const QString &filePath = {});

    void get(const QString &key, const QObject *context, Callback done);
    void set(const QString &key, const QString &value, const QObject *context, Callback done);
    void remove(const QString &key, const QObject *context, Callback done);

    [[nodiscard]] QString filePath() const;

    // The store file's bytes as its map of texts: empty bytes are an empty store (what an
    // interrupted first write leaves); anything but a JSON object of texts gives nothing and the
    // reason in `error`.
    [[nodiscard]] static std::optional<ZlvJson> readContent(const QByteArray &bytes, QString &error);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
