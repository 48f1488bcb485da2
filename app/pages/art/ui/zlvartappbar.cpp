/*
 * Builds the bar of the art pages as one horizontal row: a leading widget, a stretch, the title, a
 * stretch. Setting a new leading or title widget deletes the one before it. The title's index is
 * counted from the leading widget, so a page sets the leading widget first and the title after it.
 * searchBox is static and leaves placing the box to its caller. Theme colours are read while
 * building, so finished widgets keep theirs until they are built or filled again.
 */
#include "app/pages/art/ui/zlvartappbar.h"

#include "app/pages/art/ui/zlvarticons.h"
#include "platform/ui/zlvcardbox.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

ZLVArtAppBar::ZLVArtAppBar(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"artAppBar"_s);
    setFixedHeight(kHeight);
    fillPage(this);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(8, 0, 8, 0);
    m_row->setSpacing(0);
    // Two equal stretches centre whatever stands between them in the room beside the leading
    // widget, not across the full width of the bar.
    m_row->addStretch(1);
    m_row->addStretch(1);
}

ZLVArtAppBar::~ZLVArtAppBar() = default;

void ZLVArtAppBar::fillPage(QWidget *page) {
    // Without this flag Qt does not paint a plain child widget's Window colour, and the palette
    // set below would not show.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    page->setPalette(palette);
}

QToolButton *ZLVArtAppBar::addBackButton(std::function<void()> onBack) {
    auto *button = new QToolButton(this);
    button->setObjectName(u"artBackButton"_s);
    button->setAutoRaise(true);
    // Drawn at 48 pixels for a 24 pixel icon, so it stays sharp on a screen with a scale factor of
    // 2.
    button->setIcon(ZLVArtIcons::back(ZLVThemeManager::shareInstance().fontColor(), 48));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(44, 44);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    // The bar is the connection's context, so the callback goes with it. The test matters because
    // calling an empty std::function throws.
    connect(button, &QToolButton::clicked, this, [onBack = std::move(onBack)] {
        if (onBack)
            onBack();
    });
    setLeading(button);
    return button;
}

// Takes ownership of the widget, which must not be null or the one already set, since the old one
// is deleted first. Deleting a widget also takes it out of the row, so index 0 is free again.
void ZLVArtAppBar::setLeading(QWidget *leading) {
    delete m_leading;
    m_leading = leading;
    leading->setParent(this);
    m_row->insertWidget(0, leading);
}

QLabel *ZLVArtAppBar::setTitleText(const QString &title) {
    auto *label = new QLabel(title, this);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(20);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ZLVThemeManager::shareInstance().fontColor());
    label->setPalette(palette);
    setTitleWidget(label);
    return label;
}

// Same ownership rule as setLeading. With a leading widget at index 0 and the stretches at 1 and
// 2, the title goes in at 2 and pushes the second stretch to 3.
void ZLVArtAppBar::setTitleWidget(QWidget *title) {
    delete m_title;
    m_title = title;
    title->setParent(this);
    // Between the two stretches, after the leading area.
    m_row->insertWidget(m_row->indexOf(m_leading) + 2, title);
}

// Only the tappable kind uses onTap; the line edit handles its own input and ignores it. Both end
// with the same fixed size, so a page can use either without moving its layout.
QWidget *ZLVArtAppBar::searchBox(bool editable, std::function<void()> onTap, QWidget *parent) {
    const auto &theme = ZLVThemeManager::shareInstance();
    QWidget *box = nullptr;
    if (editable) {
        auto *field = new QLineEdit(parent);
        field->setObjectName(u"artSearchField"_s);
        field->setPlaceholderText(kSearchHint);
        field->addAction(QIcon(ZLVArtIcons::search(theme.fontDetailColor(), 40)),
                         QLineEdit::TrailingPosition);
        field->setStyleSheet(u"QLineEdit { border: 1px solid black; border-radius: 15px; padding: 0 12px;"
                             " background: rgba(255, 255, 255, 40); color: %1; font-size: 14px; }"_s.arg(
                                 theme.fontColor().name(QColor::HexArgb)));
        // The hint has a palette role of its own, so it gets the detail colour while typed text
        // takes the font colour from the style sheet.
        QPalette palette = field->palette();
        palette.setColor(QPalette::PlaceholderText, theme.fontDetailColor());
        field->setPalette(palette);
        box = field;
    } else {
        // The tap area takes the clicks; the outline it holds paints and passes them on.
        auto *area = new ZlvSectionTapArea(parent);
        area->setObjectName(u"artSearchBox"_s);
        area->setOnTap(std::move(onTap));
        area->setCursor(Qt::PointingHandCursor);
        auto *fill = new QHBoxLayout(area);
        // No margins, so the visible outline covers the whole tap area and a click anywhere on it
        // counts.
        fill->setContentsMargins(0, 0, 0, 0);
        auto *outline = new ZlvCardBox(QColor(255, 255, 255, 40), 15, area);
        outline->setBorder(Qt::black, 1);
        outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        fill->addWidget(outline);
        auto *row = new QHBoxLayout(outline);
        row->setContentsMargins(12, 0, 12, 0);
        row->addWidget(ZlvSectionText::label(kSearchHint, 14, theme.fontDetailColor(), false, outline), 1);
        auto *icon = new QLabel(outline);
        // Drawn in the hint's colour: a white icon vanishes on the light bar.
        icon->setPixmap(ZLVArtIcons::search(theme.fontDetailColor(), 20));
        row->addWidget(icon);
        box = area;
    }
    box->setFixedSize(kSearchBoxWidth, kSearchBoxHeight);
    return box;
}
