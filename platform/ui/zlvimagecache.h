#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <deque>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The pictures of every network image, shared: one download per address however many images ask
// for it at once, and two caches, each bounded in bytes with the least recently used out: the
// downloaded files, which are small, and a few decoded pictures. Images keep their picture fitted
// to their own size, not the decoded one, so a decoded picture is kept only briefly: an image that
// needs it again (resized) has it decoded anew from its file, without a download.
// Pictures are decoded off the UI thread (a large one takes longer than a frame to decode), and
// handed to the images that wait for them a few milliseconds of every turn of the event loop, so
// a page of pictures arriving at once never holds the loop for long.
// Pictures come over a network manager of their own: they are plain GETs, not signed API requests.
// TLS uses the default configuration (the trusted CA installed at start); errors are never ignored.
class ZlvImageCache final : public QObject {
    Q_OBJECT
public:
    // A null image means the picture could not be had (not http(s), HTTP error, not a picture).
    using Callback = std::function<void(const QImage &image)>;

    static ZlvImageCache &instance();
    // Test-only: drops the cache and every download in flight (their callbacks never run).
    static void resetForTesting();

    ~ZlvImageCache() override;

    // Only http and https addresses with a host are ever requested.
    [[nodiscard]] static bool isLoadable(const QUrl &url);

    // Hands the picture at `url` to `done` on the UI loop: at once, before returning, when it is
    // cached decoded or the address is not loadable; otherwise once it has been downloaded (unless
    // its file is cached) and decoded, and its turn has come. `done` is dropped when `context` (if
    // given) is destroyed first.
    void load(const QUrl &url, QObject *context, Callback done);
    // The cached decoded picture, or a null image.
    [[nodiscard]] QImage cached(const QUrl &url) const;
    // Whether the downloaded file of `url` is kept.
    [[nodiscard]] bool hasFile(const QUrl &url) const;
    // One of the program's own pictures (a resource or file path), decoded once and kept.
    [[nodiscard]] QImage asset(const QString &path);

    // The bound on the decoded bytes kept; the least recently used pictures go first.
    void setMaxCost(qsizetype bytes);
    [[nodiscard]] qsizetype maxCost() const { return m_images.maxCost(); }
    [[nodiscard]] qsizetype totalCost() const { return m_images.totalCost(); }
    // The same for the downloaded files.
    void setMaxFileCost(qsizetype bytes);
    [[nodiscard]] int downloadsInFlight() const { return int(m_pending.size()); }
    void clear();

    // The largest response body accepted; a longer one fails the picture.
    static constexpr qint64 kMaxDownloadBytes = 16 * 1024 * 1024;
    static constexpr qsizetype kDefaultMaxCost = qsizetype(8) * 1024 * 1024;
    static constexpr qsizetype kDefaultMaxFileCost = qsizetype(32) * 1024 * 1024;
    // What handing out pictures may take of one turn of the event loop (one waiter at least).
    static constexpr int kTurnBudgetMs = 3;

Q_SIGNALS:
    // A download begins (one per address in flight).
    void requestStarted(const QUrl &url);

private:
    ZlvImageCache();
    struct Waiter {
        QPointer<QObject> context;
        bool guarded = false;
        Callback done;
    };
    // A decoded picture (null when it could not be had) being handed to its waiters, as many a
    // turn as the turn's time allows (a picture a whole page shows can have dozens).
    struct Decoded {
        QImage image;
        std::vector<Waiter> waiters;
        std::size_t nextWaiter = 0;
    };
    void finish(const QString &key, QNetworkReply *reply);
    void decode(const QString &key, const QByteArray &bytes);
    void decoded(const QString &key, const QImage &image);
    void handOut();
    void insert(const QString &key, const QImage &image);

    QNetworkAccessManager *m_network;
    QCache<QString, QImage> m_images;
    QCache<QString, QByteArray> m_files;
    QHash<QString, QImage> m_assets;
    QHash<QString, std::vector<Waiter>> m_pending;
    QHash<QString, QPointer<QNetworkReply>> m_replies;
    // Decoded pictures whose waiters are still to be called, oldest first.
    std::deque<Decoded> m_decoded;
    QTimer *m_handOutTurn;
    // Declared last: it goes first, after the decodes still running have ended.
    QThreadPool m_decoders;
};
