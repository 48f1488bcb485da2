/*
 * Runs a key-value store against real files in a temporary folder and checks the answers it gives,
 * the JSON it leaves on disk and the permissions of file and folder. The store answers through
 * callbacks from the event loop, so most tests go through a helper that starts one operation and
 * spins the loop until the answer arrives. Other helpers read, write and inspect the file behind
 * the store's back. One test calls the store directly to check order and the lifetime of a
 * callback's context, and another repoints the shared store, which the fixture resets after each
 * test.
 */
#include "platform/services/zlvkeyvaluestore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/core/zlvjson.h"

#include <sys/stat.h>

namespace {
// Mode 0600 in Qt's terms; one test adds group and other read to it to get a file that is too
// open.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

enum class Op { get, set, remove };

// Starts one operation and waits for its completion; also checks that it did not complete inside
// the call.
ZlvStoreResult run(ZlvKeyValueStore &store, Op op, const QString &key, const QString &value = {}) {
    // The context lives as long as this call. If the wait below times out, a late completion finds
    // its context gone and is dropped, so it can't write to a `result` that no longer exists.
    QObject context;
    std::optional<ZlvStoreResult> result;
    const auto done = [&](const ZlvStoreResult &r) { result = r; };
    switch (op) {
    case Op::get:
        store.get(key, &context, done);
        break;
    case Op::set:
        store.set(key, value, &context, done);
        break;
    case Op::remove:
        store.remove(key, &context, done);
        break;
    }
    EXPECT_FALSE(result.has_value()) << "completed inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    // A timeout becomes a failed result with a text, so callers can read its fields without
    // checking for an answer first. The expectation above has already reported the timeout by
    // then.
    return result.value_or(ZlvStoreResult{false, std::nullopt, QStringLiteral("no answer")});
}

// The file's mode bits as the system holds them.
unsigned fileMode(const QString &path) {
    struct stat info {};
    // 07777 lies outside what the mask below can give, so a file that is missing never matches an
    // expected mode.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 07777;
    return info.st_mode & 0777;
}

// A file that can't be opened and an empty one both read as empty bytes.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion returns from this helper alone, so the calling test carries on after a failed
// open. The bytes are flushed when `file` is destroyed at the end, before a store is opened on the
// path.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

class ZlvKeyValueStoreTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the shared store is let go while `m_dir`
    // still exists.
    void TearDown() override { ZlvKeyValueStore::resetForTesting(); }
    QTemporaryDir m_dir;
};

TEST_F(ZlvKeyValueStoreTest, ValuesSurviveARestartInAnOwnerOnlyJsonFile) {
    const QString path = m_dir.filePath(QStringLiteral("nested/folder/store.json"));
    {
        // This store is destroyed at the end of the block, so what `restarted` finds later can
        // only have come from the disk.
        ZlvKeyValueStore store(path);
        EXPECT_TRUE(run(store, Op::get, QStringLiteral("userinfo-token")).ok);
        EXPECT_FALSE(QFile::exists(path)) << "a read creates nothing";
        const auto written =
            run(store, Op::set, QStringLiteral("userinfo-token"), QString::fromUtf8("tök\"en 令牌"));
        EXPECT_TRUE(written.ok) << written.error.toStdString();
        EXPECT_TRUE(run(store, Op::set, QStringLiteral("other"), QStringLiteral("1")).ok);
    }
    EXPECT_EQ(fileMode(path), 0600);
    // The store's own folder is the owner's alone; those above it are made as any other.
    EXPECT_EQ(fileMode(m_dir.filePath(QStringLiteral("nested/folder"))), 0700);
    // With exceptions turned off, malformed text parses to a discarded value. That differs from
    // the expected object, so a broken file fails the comparison instead of throwing.
    const auto onDisk = ZlvJson::parse(readFile(path).toStdString(), nullptr, false);
    EXPECT_EQ(onDisk, ZlvJson::parse(R"({"userinfo-token":"tök\"en 令牌","other":"1"})"));

    ZlvKeyValueStore restarted(path);
    auto read = run(restarted, Op::get, QStringLiteral("userinfo-token"));
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value, QString::fromUtf8("tök\"en 令牌"));
    EXPECT_TRUE(run(restarted, Op::remove, QStringLiteral("userinfo-token")).ok);
    // Removing a key that was never set counts as success.
    EXPECT_TRUE(run(restarted, Op::remove, QStringLiteral("never-set")).ok);
    read = run(restarted, Op::get, QStringLiteral("userinfo-token"));
    EXPECT_TRUE(read.ok);
    // A missing key is a successful read without a value; `ok` is false just for real failures.
    EXPECT_FALSE(read.value.has_value());
    EXPECT_EQ(run(restarted, Op::get, QStringLiteral("other")).value, QStringLiteral("1"));
}

TEST_F(ZlvKeyValueStoreTest, AFileAndFolderLeftReadableByOthersAreTightenedOnTheNextWrite) {
    const QString folder = m_dir.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The mode passed to `mkdir` is cut by the process umask, so `chmod` sets the exact starting
    // bits.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + QStringLiteral("/store.json");
    writeFile(path, R"({"a":"1"})");
    QFile::setPermissions(path, kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ZlvKeyValueStore store(path);
    EXPECT_TRUE(run(store, Op::set, QStringLiteral("b"), QStringLiteral("2")).ok);
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_EQ(fileMode(folder), 0700);
    // The older key is still there: a write keeps the file's other entries and does not start a
    // new object.
    EXPECT_EQ(run(store, Op::get, QStringLiteral("a")).value, QStringLiteral("1"));
}

// Zero bytes are not valid JSON, yet they count as a store without keys, unlike the broken
// contents in the next test.
TEST_F(ZlvKeyValueStoreTest, AnEmptyFileIsAnEmptyStore) {
    const QString path = m_dir.filePath(QStringLiteral("store.json"));
    writeFile(path, {});
    ZlvKeyValueStore store(path);
    const auto read = run(store, Op::get, QStringLiteral("a"));
    EXPECT_TRUE(read.ok);
    EXPECT_FALSE(read.value.has_value());
}

TEST_F(ZlvKeyValueStoreTest, CorruptOrUnreadableFilesFailEveryOperationAndStayAsTheyWere) {
    // In order: no JSON at all, an array and a text at the top level, a value that is a number and
    // not a text, an object without its closing brace, and a byte that is not UTF-8.
    const QByteArray contents[] = {"not json",   "[\"a\"]",     "\"text\"",
                                   R"({"a":1})", R"({"a":"1")", QByteArray("{\"a\":\"\xff\"}")};
    for (const auto &content : contents) {
        const QString path = m_dir.filePath(QStringLiteral("corrupt.json"));
        writeFile(path, content);
        ZlvKeyValueStore store(path);
        for (const Op op : {Op::get, Op::set, Op::remove}) {
            const auto result = run(store, op, QStringLiteral("a"), QStringLiteral("x"));
            EXPECT_FALSE(result.ok) << content.toStdString();
            EXPECT_FALSE(result.error.isEmpty());
        }
        // Compared after all three operations: a failed set or remove must not replace contents it
        // could not understand, or whatever could still be recovered from them would be lost.
        EXPECT_EQ(readFile(path), content);
    }
    // A folder where the file should be cannot be read or replaced.
    ZlvKeyValueStore store(m_dir.path());
    for (const Op op : {Op::get, Op::set, Op::remove})
        EXPECT_FALSE(run(store, op, QStringLiteral("a"), QStringLiteral("x")).ok);
}

TEST_F(ZlvKeyValueStoreTest, OperationsCompleteInOrderAndOnlyWhileTheirContextLives) {
    ZlvKeyValueStore store(m_dir.filePath(QStringLiteral("store.json")));
    QStringList events;
    auto gone = std::make_unique<QObject>();
    QObject alive;
    store.set(QStringLiteral("k"), QStringLiteral("v"), gone.get(),
              [&](const ZlvStoreResult &) { events << QStringLiteral("set for a gone context"); });
    // If the write had been dropped along with its context, this read would find no value and
    // record an empty text instead of `v`.
    store.get(QStringLiteral("k"), &alive,
              [&](const ZlvStoreResult &r) { events << r.value.value_or(QString()); });
    gone.reset();
    // Waiting for one event is enough. Completions come in order, so a callback of the earlier set
    // would already be in the list when the read's event arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 5000));
    // The write still happened; only its callback was dropped.
    EXPECT_EQ(events, QStringList{QStringLiteral("v")});
}

TEST_F(ZlvKeyValueStoreTest, InstanceIsTheProgramStoreAndTestsCanRepointIt) {
    // Has to come before the store is repointed, as it checks the default path.
    EXPECT_EQ(ZlvKeyValueStore::instance().filePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/zelvotv-store.json"));
    const QString path = m_dir.filePath(QStringLiteral("test-store.json"));
    ZlvKeyValueStore::resetForTesting(path);
    EXPECT_EQ(ZlvKeyValueStore::instance().filePath(), path);
    // Repeated calls give the same object, not a new store on the same path.
    EXPECT_EQ(&ZlvKeyValueStore::instance(), &ZlvKeyValueStore::instance());
    EXPECT_TRUE(run(ZlvKeyValueStore::instance(), Op::set, QStringLiteral("a"), QStringLiteral("1")).ok);
    EXPECT_TRUE(QFile::exists(path));
}
