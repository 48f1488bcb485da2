#include "platform/services/zlvkeyvaluestore.h"

#include "platform/services/zlvjsontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using json = ZlvJson;

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnly | QFileDevice::ExeOwner;

std::unique_ptr<ZlvKeyValueStore> g_instance;
QString g_testPath;

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/zelvotv-store.json";
}

ZlvStoreResult failure(const QString &reason) {
    return {false, std::nullopt, reason};
}

// The whole file as a map of texts; a missing file is an empty store.
std::optional<ZlvJson> readAll(const QString &path, QString &error) {
    QFile file(path);
    if (!file.exists())
        return ZlvJson::object();
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"cannot read the store file: "_s + file.errorString();
        return std::nullopt;
    }
    return ZlvKeyValueStore::readContent(file.readAll(), error);
}

bool writeAll(const QString &path, const ZlvJson &values, QString &error) {
    const QFileInfo info(path);
    // The store's own folder is the owner's alone, as the file is: made so, or tightened when an
    // older build or the user left it open to others. The folders above it are not the store's.
    const QString folder = info.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() &&
        (!QDir().mkpath(folderInfo.absolutePath()) || !QDir().mkdir(folder, kOwnerOnlyFolder)) &&
        !QFileInfo(folder).isDir()) {
        error = u"cannot create the store folder"_s;
        return false;
    }
    // Never a folder that holds far more than the store, should the path be set so.
    if (!QDir(folder).isRoot() && QDir(folder) != QDir::home())
        QFile::setPermissions(folder, kOwnerOnlyFolder);
    // The store holds the session token: the file must never exist readable by others, not even
    // for a moment. An existing target makes QSaveFile create its temporary file owner-only and
    // copy the target's permissions, so the first write creates the target owner-only beforehand.
    if (!info.exists()) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            error = u"cannot create the store file: "_s + created.errorString();
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = u"cannot write the store file: "_s + file.errorString();
        return false;
    }
    // Tightens a file that an older build or the user left readable by others.
    file.setPermissions(kOwnerOnly);
    const std::string text = values.dump(2, ' ', false, ZlvJson::error_handler_t::replace);
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = u"cannot write the store file: "_s + file.errorString();
        return false;
    }
    return true;
}
} // namespace

struct ZlvKeyValueStore::Impl {
    QString path;
};

ZlvKeyValueStore::ZlvKeyValueStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_impl(std::make_unique<Impl>(Impl{filePath})) {}

ZlvKeyValueStore::~ZlvKeyValueStore() = default;

ZlvKeyValueStore &ZlvKeyValueStore::instance() {
    if (!g_instance)
        g_instance = std::make_unique<ZlvKeyValueStore>(g_testPath.isEmpty() ? defaultPath() : g_testPath);
    return *g_instance;
}

void ZlvKeyValueStore::resetForTesting(const QString &filePath) {
    g_instance.reset();
    g_testPath = filePath;
}

QString ZlvKeyValueStore::filePath() const {
    return m_impl->path;
}

std::optional<ZlvJson> ZlvKeyValueStore::readContent(const QByteArray &bytes, QString &error) {
    if (bytes.isEmpty())
        return ZlvJson::object();
    auto values =
        ZlvJsonText::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!values || !values->is_object()) {
        error = u"the store file is not a JSON object"_s;
        return std::nullopt;
    }
    for (const auto &[key, value] : values->items()) {
        if (!value.is_string()) {
            error = u"the store file holds a value that is not a text"_s;
            return std::nullopt;
        }
    }
    return values;
}

namespace {
// Runs the operation later on the event loop (operations keep their order) and hands its result
// to `done` only while both the store and the caller's context are alive. Without a context the
// callback runs whenever the store still lives.
void queue(ZlvKeyValueStore *store, const QObject *context, std::function<ZlvStoreResult()> operation,
           ZlvKeyValueStore::Callback done) {
    QPointer<const QObject> guard(context);
    const bool guarded = context != nullptr;
    QMetaObject::invokeMethod(
        store,
        [guard, guarded, operation = std::move(operation), done = std::move(done)] {
            const ZlvStoreResult result = operation();
            if (done && (!guarded || guard))
                done(result);
        },
        Qt::QueuedConnection);
}
} // namespace

void ZlvKeyValueStore::get(const QString &key, const QObject *context, Callback done) {
    queue(
        this, context,
        [path = m_impl->path, key] {
            QString error;
            const auto values = readAll(path, error);
            if (!values)
                return failure(error);
            const auto found = values->find(key.toStdString());
            if (found == values->end())
                return ZlvStoreResult{true, std::nullopt, {}};
            return ZlvStoreResult{true, QString::fromStdString(found->get<std::string>()), {}};
        },
        std::move(done));
}

void ZlvKeyValueStore::set(const QString &key, const QString &value, const QObject *context, Callback done) {
    queue(
        this, context,
        [path = m_impl->path, key, value] {
            QString error;
            auto values = readAll(path, error);
            if (!values)
                return failure(error);
            (*values)[key.toStdString()] = value.toStdString();
            if (!writeAll(path, *values, error))
                return failure(error);
            return ZlvStoreResult{true, value, {}};
        },
        std::move(done));
}

void ZlvKeyValueStore::remove(const QString &key, const QObject *context, Callback done) {
    queue(
        this, context,
        [path = m_impl->path, key] {
            QString error;
            auto values = readAll(path, error);
            if (!values)
                return failure(error);
            if (values->erase(key.toStdString()) == 0)
                return ZlvStoreResult{true, std::nullopt, {}};
            if (!writeAll(path, *values, error))
                return failure(error);
            return ZlvStoreResult{true, std::nullopt, {}};
        },
        std::move(done));
}
