/*
 * Makes the cards and labels of the art detail pages. Both kinds of card share one helper and
 * differ only in fill, and each comes with its column layout installed, ready for column() to hand
 * out.
 */
#include "app/pages/art/ui/zlvartcard.h"

#include "platform/services/zlvnumbertext.h"
#include "platform/ui/zlvcardbox.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
ZlvCardBox *artCardOf(const QColor &fill, QWidget *parent) {
    auto *card = new ZlvCardBox(fill, ZLVArtCard::kRadius, parent);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    return card;
}
} // namespace

ZlvCardBox *ZLVArtCard::card(QWidget *parent) {
    return artCardOf(ZLVThemeManager::shareInstance().cardBackgroundColor(), parent);
}

ZlvCardBox *ZLVArtCard::darkCard(QWidget *parent) {
    return artCardOf(QColor::fromRgba(kDarkFill), parent);
}

// The cast is unchecked, so pass only a card made by card() or darkCard(), whose layout is known
// to be a QVBoxLayout.
QVBoxLayout *ZLVArtCard::column(QWidget *card) {
    return static_cast<QVBoxLayout *>(card->layout());
}

QLabel *ZLVArtCard::text(const QString &text, int pixelSize, bool bold, bool wrap, QWidget *parent,
                         const QColor &color) {
    // A default QColor is invalid, which is how a call without a colour gets the theme's font
    // colour.
    QLabel *label = ZlvSectionText::label(
        text, pixelSize, color.isValid() ? color : ZLVThemeManager::shareInstance().fontColor(), bold,
        parent);
    label->setWordWrap(wrap);
    return label;
}

QString ZLVArtCard::amount(double value) {
    return QString::fromStdString(ZlvNumberText::real(value));
}
