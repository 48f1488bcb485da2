/*
 * Makes the styled parts of the login pages, with colours passed as QRgb and turned into style
 * sheet text by rgba. A form page starts with formColumn, which blackens the page, sets its layout
 * with the back bar on top and returns an empty column for the page's own fields. The back bar
 * looks up navigator and route only when clicked, so it can be built before the page has either.
 */
#include "account/mine/ui/zlvloginstyle.h"

#include "account/mine/ui/zlvloginboxshape.h"

#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvtap.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The back arrow, drawn once: no picture file for one glyph.
QIcon backIcon() {
    // Twice the 24 pixels the icon is shown at, so it stays sharp at a display scale of 2.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(10, 24), QPointF(38, 24));
    painter.drawPolyline(QPolygonF({QPointF(22, 12), QPointF(10, 24), QPointF(22, 36)}));
    return QIcon(pixmap);
}
} // namespace

// Alpha becomes a fraction with three digits: 0x80FFFFFF gives "rgba(255, 255, 255, 0.502)". The
// colour must include its alpha byte, as 0xFFFFFF alone would be fully transparent.
QString ZLVLoginStyle::rgba(QRgb color) {
    return u"rgba(%1, %2, %3, %4)"_s.arg(qRed(color))
        .arg(qGreen(color))
        .arg(qBlue(color))
        .arg(QString::number(qAlpha(color) / 255.0, 'f', 3));
}

QLabel *ZLVLoginStyle::text(const QString &text, QRgb color, int pixelSize, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // Without this QLabel guesses the format and may read markup in the text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        u"QLabel { color: %1; font-size: %2px; background: transparent; }"_s.arg(rgba(color)).arg(pixelSize));
    return label;
}

QLineEdit *ZLVLoginStyle::field(const QString &hint, int inset, int radius, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    QPalette palette = edit->palette();
    // The hint takes its colour from the palette; 153 / 255 = 0.6 matches the opacity of the typed
    // text below.
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 153));
    edit->setPalette(palette);
    // The placeholders are filled by number, not by position: %1 is the inset, %2 the radius, %3
    // the focus colour. Both outlines are 1 pixel wide, so gaining focus does not shift the text.
    // 8226 is the bullet character that stands for hidden input.
    edit->setStyleSheet(u"QLineEdit { color: rgba(255, 255, 255, 0.6); font-size: 14px;"
                        " background: rgba(0, 0, 0, 0.12); border: 1px solid white; border-radius: %2px;"
                        " padding: 0 0 0 %1px; lineedit-password-character: 8226; }"
                        " QLineEdit:focus { border: 1px solid %3; }"_s.arg(inset)
                            .arg(radius)
                            .arg(rgba(kYellow)));
    return edit;
}

QPushButton *ZLVLoginStyle::button(const QString &text, QSize size, QRgb textColor, QRgb background,
                                   int pixelSize, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    ZlvTap::takeDoubleClickAsOneTap(button);
    // The whole value is compared, so opaque black, 0xFF000000, still counts as a fill.
    const QString fill = background == 0 ? u"transparent"_s : rgba(background);
    button->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 4px;"
                          " font-size: %3px; }"_s.arg(rgba(textColor), fill)
                              .arg(pixelSize));
    return button;
}

QWidget *ZLVLoginStyle::backBar(QWidget *page) {
    auto *bar = new QWidget(page);
    bar->setObjectName(u"loginBackBar"_s);
    bar->setFixedHeight(kBackBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 0, 0);
    auto *back = new QPushButton(bar);
    back->setObjectName(u"loginBack"_s);
    back->setIcon(backIcon());
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(48, 48);
    back->setFlat(true);
    ZlvTap::takeDoubleClickAsOneTap(back);
    back->setCursor(Qt::PointingHandCursor);
    back->setToolTip(u"返回"_s);
    // The radius is half the button's 48 pixels, which makes the hover highlight a circle.
    back->setStyleSheet(u"QPushButton { border: none; background: transparent; border-radius: 24px; }"
                        " QPushButton:hover { background: rgba(255, 255, 255, 0.12); }"_s);
    QObject::connect(back, &QPushButton::clicked, page, [page = QPointer(page)] {
        ZlvNavigator *nav = page ? ZlvNavigator::of(page) : nullptr;
        ZlvRoute *route = page ? ZlvRoute::of(page) : nullptr;
        // Removes this page's own route instead of popping the top one, so a page that has slid
        // over it meanwhile is not the one that goes.
        if (nav && route)
            nav->removeRoute(route);
    });
    row->addWidget(back, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return bar;
}

// Meant to be called once per page, since each call installs another paint filter; formColumn
// already includes it.
void ZLVLoginStyle::makeBlackPage(QWidget *page) {
    page->setAttribute(Qt::WA_StyledBackground, true);
    ZLVLoginBoxShape::paintBlack(page);
}

QWidget *ZLVLoginStyle::formColumn(QWidget *page) {
    makeBlackPage(page);
    // The page must not have a layout yet, because Qt refuses a second one.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(backBar(page));
    auto *column = new QWidget(page);
    column->setFixedWidth(kFormWidth);
    // The stretch gives the column all the height under the bar, while its width stays fixed and
    // centred.
    layout->addWidget(column, 1, Qt::AlignHCenter);
    return column;
}

QLabel *ZLVLoginStyle::messageLine(const QString &objectName, QWidget *parent) {
    QLabel *label = ZlvPlainText::label(QString(), parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(u"QLabel { color: %1; font-size: 12px; }"_s.arg(rgba(kRed)));
    // Room for two lines whether a message shows or not, so the fields above never move.
    QFont font = label->font();
    // Repeats the style sheet's 12 pixels, which font() may not report before the label is
    // polished, so change both together. With a line spacing of 15 the label is 30 high, and a
    // third line has no room.
    font.setPixelSize(12);
    label->setFixedHeight(2 * QFontMetrics(font).lineSpacing());
    return label;
}
