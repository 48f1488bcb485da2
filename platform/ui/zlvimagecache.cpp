/*
 * Loads pictures by address and hands them to callbacks, keeping decoded images and downloaded
 * bytes in two caches with separate bounds. load() answers at once from the image cache; otherwise
 * the caller waits under the address's key, and the first one there starts a decode of kept bytes
 * or a download. Results reach decoded() by way of finish() and decode(), and handOut() then calls
 * the waiters in short turns. Waiters in m_pending mark a key as in flight until decoded() takes
 * them, so a started load has to end there, failed or not.
 */
#include "platform/ui/zlvimagecache.h"

#include "platform/core/zlvhttpaddress.h"
#include "platform/core/zlvnocookiejar.h"
#include "platform/ui/zlvimagedecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

std::unique_ptr<ZlvImageCache> &cacheSlot() {
    static std::unique_ptr<ZlvImageCache> cache;
    return cache;
}

QString keyOf(const QUrl &url) {
    return url.toString(QUrl::FullyEncoded);
}

// Counts time without any bytes transferred, not the length of the whole download.
constexpr int kTransferTimeoutMs = 30000;

} // namespace

ZlvImageCache &ZlvImageCache::instance() {
    auto &cache = cacheSlot();
    if (!cache) {
        cache.reset(new ZlvImageCache);
        // The network manager must go while the application object still exists.
        static const bool registered = [] {
            qAddPostRoutine([] { cacheSlot().reset(); });
            return true;
        }();
        // The static exists for its initializer: the routine is registered once, even when a cache
        // is made again after a reset.
        static_cast<void>(registered);
    }
    return *cache;
}

void ZlvImageCache::resetForTesting() {
    cacheSlot().reset();
}

ZlvImageCache::ZlvImageCache()
    : m_network(new QNetworkAccessManager(this))
    , m_images(kDefaultMaxCost)
    , m_files(kDefaultMaxFileCost)
    , m_handOutTurn(new QTimer(this)) {
    // Pictures need no cookies: one a server sets is not sent to other picture addresses.
    m_network->setCookieJar(new ZlvNoCookieJar(m_network));
    m_handOutTurn->setSingleShot(true);
    m_handOutTurn->setInterval(0);
    connect(m_handOutTurn, &QTimer::timeout, this, &ZlvImageCache::handOut);
    m_decoders.setObjectName(QStringLiteral("picture decoders"));
    m_decoders.setMaxThreadCount(2);
}

ZlvImageCache::~ZlvImageCache() {
    // A decode still running hands its picture to this object: it must end first. What it queued
    // is dropped with the object.
    m_decoders.waitForDone();
    m_pending.clear();
    for (const auto &reply : std::as_const(m_replies)) {
        if (reply) {
            // abort() emits finished, which would otherwise run finish() on an object being
            // destroyed.
            reply->disconnect(this);
            reply->abort();
        }
    }
}

bool ZlvImageCache::isLoadable(const QUrl &url) {
    return ZlvHttpAddress::isHttp(url);
}

void ZlvImageCache::load(const QUrl &url, QObject *context, Callback done) {
    if (!done)
        return;
    // Here and for a cached picture the callback runs before load() returns; otherwise it comes
    // from a later handOut().
    if (!isLoadable(url)) {
        done(QImage());
        return;
    }
    const QString key = keyOf(url);
    if (const QImage *image = m_images.object(key)) {
        done(*image);
        return;
    }
    auto &waiters = m_pending[key];
    const bool inFlight = !waiters.empty();
    // The flag records that a context was given, so handOut() can tell a waiter without one, which
    // is called, from one whose context has become null, which is skipped.
    waiters.push_back({context, context != nullptr, std::move(done)});
    if (inFlight)
        return;
    if (const QByteArray *file = m_files.object(key)) {
        decode(key, *file);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_replies.insert(key, reply);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the received bytes are checked too.
        // Aborting leads to finish() with an error, and the waiters get a null image.
        if (received > kMaxDownloadBytes || total > kMaxDownloadBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, key, reply] { finish(key, reply); });
    Q_EMIT requestStarted(url);
}

void ZlvImageCache::finish(const QString &key, QNetworkReply *reply) {
    reply->deleteLater();
    m_replies.remove(key);
    if (reply->error() != QNetworkReply::NoError) {
        decoded(key, QImage());
        return;
    }
    const QByteArray bytes = reply->readAll();
    // A file larger than the whole bound is decoded but not kept.
    m_files.insert(key, new QByteArray(bytes), qMax<qsizetype>(1, bytes.size()));
    // Uses the local array, not the cached one: QCache deletes an object at once when its cost
    // exceeds the bound.
    decode(key, bytes);
}

void ZlvImageCache::decode(const QString &key, const QByteArray &bytes) {
    // The worker holds its own copy of the bytes, so eviction meanwhile does no harm. The result
    // is queued back to this object's thread, where the caches and waiters are used.
    m_decoders.start([this, key, bytes] {
        // A forged header cannot make the reader allocate past its allocation limit.
        const QImage image = ZlvImageDecoder::fromBytes(bytes, true);
        QMetaObject::invokeMethod(
            this, [this, key, image] { decoded(key, image); }, Qt::QueuedConnection);
    });
}

void ZlvImageCache::decoded(const QString &key, const QImage &image) {
    // Bytes that gave no picture are dropped, so the next load downloads them again instead of
    // failing on the same ones.
    if (image.isNull())
        m_files.remove(key);
    else
        insert(key, image);
    m_decoded.push_back({image, m_pending.take(key), 0});
    m_handOutTurn->start();
}

void ZlvImageCache::handOut() {
    QElapsedTimer clock;
    // The budget is checked between callbacks, so one slow callback can overrun it; the rest wait
    // for the next turn and other events get in between.
    clock.start();
    // A waiter may load other pictures, which can only queue behind this one: the front stays.
    while (!m_decoded.empty() && clock.elapsed() < kTurnBudgetMs) {
        Decoded &next = m_decoded.front();
        if (next.nextWaiter == next.waiters.size()) {
            m_decoded.pop_front();
            continue;
        }
        // Moved out and counted before the call: if a callback runs an event loop and handOut() is
        // entered again, this waiter is not called twice.
        const Waiter waiter = std::move(next.waiters[next.nextWaiter++]);
        const QImage image = next.image;
        if (!waiter.guarded || waiter.context)
            waiter.done(image);
    }
    if (!m_decoded.empty())
        m_handOutTurn->start();
}

void ZlvImageCache::insert(const QString &key, const QImage &image) {
    // A picture larger than the whole bound is handed out but not kept.
    m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}

QImage ZlvImageCache::cached(const QUrl &url) const {
    const QImage *image = m_images.object(keyOf(url));
    return image ? *image : QImage();
}

bool ZlvImageCache::hasFile(const QUrl &url) const {
    return m_files.contains(keyOf(url));
}

QImage ZlvImageCache::asset(const QString &path) {
    if (path.isEmpty())
        return {};
    auto found = m_assets.constFind(path);
    if (found != m_assets.constEnd())
        return *found;
    QImage image = ZlvImageDecoder::fromFile(path);
    // A null result is kept as well, so a path that could not be read is not tried again.
    m_assets.insert(path, image);
    return image;
}

void ZlvImageCache::setMaxCost(qsizetype bytes) {
    // A lower bound evicts at once; with 0 nothing is kept, as each picture costs at least 1.
    m_images.setMaxCost(qMax<qsizetype>(0, bytes));
}

void ZlvImageCache::setMaxFileCost(qsizetype bytes) {
    m_files.setMaxCost(qMax<qsizetype>(0, bytes));
}

// Loads in flight go on and fill the caches again when they end; pictures from asset() stay.
void ZlvImageCache::clear() {
    m_images.clear();
    m_files.clear();
}
