#include "sample-service/lib/zlvsamplepictures.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr qsizetype kCacheLimit = 256;

// The size asked by the resize query; 0 for a side it does not give.
QSize askedSize(const QString &process) {
    static const QRegularExpression width(QStringLiteral("(?:^|[,/])w_(\\d{1,5})(?=$|[,/])"));
    static const QRegularExpression height(QStringLiteral("(?:^|[,/])h_(\\d{1,5})(?=$|[,/])"));
    const auto w = width.match(process);
    const auto h = height.match(process);
    return {w.hasMatch() ? w.captured(1).toInt() : 0, h.hasMatch() ? h.captured(1).toInt() : 0};
}

QSize cardSize(const QString &process) {
    QSize size = askedSize(process);
    if (size.width() <= 0 && size.height() <= 0)
        return {ZlvSamplePictures::kDefaultWidth, ZlvSamplePictures::kDefaultHeight};
    if (size.height() <= 0)
        size.setHeight(size.width() * 9 / 16);
    if (size.width() <= 0)
        size.setWidth(size.height() * 16 / 9);
    return size.boundedTo({ZlvSamplePictures::kMaxSide, ZlvSamplePictures::kMaxSide}).expandedTo({1, 1});
}

// A frame picture drawn over a video ("…边框.png"): a decorated frame, opaque up to the edges of
// the transparent window it leaves for the video. Unless asked otherwise it is drawn for the top
// video section's box, 590 x 380 around a window of 582 x 335 (4 in from the sides, 22 from the
// top); any other size keeps those proportions.
QImage paintFrame(const QString &title, const QSize &size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal sx = size.width() / qreal(ZlvSamplePictures::kFrameWidth);
    const qreal sy = size.height() / qreal(ZlvSamplePictures::kFrameHeight);
    const QRectF window(4 * sx, 22 * sy, 582 * sx, 335 * sy);
    const int hue = int(qHash(title) % 360);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor::fromHsv(hue, 150, 235));
    shade.setColorAt(1, QColor::fromHsv(hue, 190, 180));
    painter.setBrush(shade);
    const qreal corner = 18 * std::min(sx, sy);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), corner, corner);
    // A row of dots along the top band, and a light rim around the window.
    painter.setBrush(QColor::fromHsv((hue + 40) % 360, 90, 255));
    const qreal dot = 5 * std::min(sx, sy);
    for (qreal x = 24 * sx; x < size.width() - 20 * sx; x += 28 * sx)
        painter.drawEllipse(QPointF(x, 11 * sy), dot, dot);
    painter.setPen(QPen(QColor::fromHsv(hue, 60, 255), 2 * std::min(sx, sy)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(window.adjusted(-1 * sx, -1 * sy, 1 * sx, 1 * sy));
    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(window.toRect(), Qt::transparent);
    return image;
}

// A user picture ("…avatar.png", "…头像.jpg"): a head and shoulders on a soft colour, square whatever was
// asked, so a round clip of it still looks like a person.
QImage paintAvatar(const QString &title, const QSize &asked) {
    const int side = qMax(8, qMin(asked.width(), asked.height()));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const int hue = int(qHash(title) % 360);
    image.fill(QColor::fromHsv(hue, 70, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 120, 150));
    const qreal s = side;
    painter.drawEllipse(QRectF(s * 0.32, s * 0.18, s * 0.36, s * 0.36));
    painter.drawEllipse(QRectF(s * 0.14, s * 0.60, s * 0.72, s * 0.70));
    return image;
}

// A category icon ("…图标.png"): the category's first character on a coloured disc, square whatever
// as wide as asked (80 x 80 unless a size was), clear around the disc as an app's icons are.
QImage paintIcon(const QString &title, const QSize &asked) {
    const int side = asked == QSize(ZlvSamplePictures::kDefaultWidth, ZlvSamplePictures::kDefaultHeight)
                         ? 80
                         : qMax(8, asked.width());
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int hue = int(qHash(title) % 360);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 150, 230));
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(qMax(6, side / 2));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, title.left(1));
    return image;
}

QImage paintCard(const QString &title, const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    const int hue = int(qHash(title) % 360);
    image.fill(QColor::fromHsv(hue, 110, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromHsv(hue, 160, 120));
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    int pixels = qMax(6, size.height() / 4);
    font.setPixelSize(pixels);
    while (pixels > 6 && QFontMetrics(font).horizontalAdvance(title) > size.width() * 9 / 10) {
        pixels = pixels * 9 / 10;
        font.setPixelSize(pixels);
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, title);
    return image;
}
} // namespace

ZlvSampleReply ZlvSamplePictures::reply(const ZlvSampleRequest &request) {
    const QString name = request.path.section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString title = dot > 0 ? name.left(dot) : name;
    const bool png = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const bool frame = png && title.endsWith(QStringLiteral("边框"));
    const QString process = request.queryValue(QStringLiteral("x-oss-process"));
    const QSize size = frame && askedSize(process).isNull()
                           ? QSize(ZlvSamplePictures::kFrameWidth, ZlvSamplePictures::kFrameHeight)
                           : cardSize(process);

    const QString key = title + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height()) + (png ? QStringLiteral("p") : QStringLiteral("j"));
    auto cached = m_cache.constFind(key);
    if (cached == m_cache.constEnd()) {
        if (m_cache.size() >= kCacheLimit)
            m_cache.clear();
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        const bool avatar = title.endsWith(QStringLiteral("avatar"), Qt::CaseInsensitive) ||
                            title.endsWith(QStringLiteral("头像"));
        const bool icon = png && title.endsWith(QStringLiteral("图标"));
        const QString shown = title.isEmpty() ? QStringLiteral("?") : title;
        const QImage picture = frame    ? paintFrame(shown, size)
                               : avatar ? paintAvatar(shown, size)
                               : icon   ? paintIcon(shown, size)
                                        : paintCard(shown, size);
        picture.save(&buffer, png ? "PNG" : "JPG", 85);
        cached = m_cache.insert(key, encoded);
    }
    auto reply = ZlvSampleReply::bytes(*cached, png ? QByteArrayLiteral("image/png")
                                                    : QByteArrayLiteral("image/jpeg"));
    reply.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("max-age=3600")});
    return reply;
}
