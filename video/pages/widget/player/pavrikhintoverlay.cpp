/*
 * Builds a centred column of message, button and link above a translucent black fill, and passes
 * the clicks of both buttons on as its own signals. The link starts hidden and appears once
 * setLink() gets a value.
 */
#include "video/pages/widget/player/pavrikhintoverlay.h"

#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvplaintext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PavrikHintOverlay::PavrikHintOverlay(const QString &buttonText, const Look &look, QWidget *parent)
    : QWidget(parent)
    , m_message(ZlvPlainText::label(QString(), this))
    , m_button(new QPushButton(this))
    , m_link(new QPushButton(this)) {
    m_message->setStyleSheet(u"color: white; font-size: 16px;"_s);
    m_message->setAlignment(Qt::AlignCenter);

    m_button->setFixedSize(220, 48);
    m_button->setCursor(Qt::PointingHandCursor);
    ZlvPlainText::setText(m_button, buttonText);
    // HexArgb writes the colours as #AARRGGBB, so their alpha survives in the style sheet; %1 is
    // the text, %2 the top and %3 the bottom of the gradient.
    m_button->setStyleSheet(
        u"QPushButton { border: none; border-radius: 4px; font-size: 20px; font-weight: 500; color: %1;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }"_s.arg(
            look.buttonText.name(QColor::HexArgb), look.buttonTop.name(QColor::HexArgb),
            look.buttonBottom.name(QColor::HexArgb)));

    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setStyleSheet(
        u"QPushButton { border: none; background: transparent; color: #FFDDBA8F; font-size: 16px;"
        " padding: 16px 15px; }"_s);
    m_link->hide();

    auto *column = new QVBoxLayout(this);
    // This stretch and the equal one at the end keep the group centred vertically, with the link
    // shown or hidden.
    column->addStretch(1);
    column->addWidget(m_message, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addWidget(m_link, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(m_button, &QPushButton::clicked, this, &PavrikHintOverlay::buttonClicked);
    connect(m_link, &QPushButton::clicked, this, &PavrikHintOverlay::linkClicked);
}

void PavrikHintOverlay::setMessage(const QString &message) {
    ZlvPlainText::setText(m_message, message);
}

QString PavrikHintOverlay::message() const {
    return m_message->text();
}

void PavrikHintOverlay::setLink(const std::optional<QString> &link) {
    if (link)
        ZlvPlainText::setText(m_link, *link);
    // Without a value the old text stays in the hidden button, as only the visibility changes.
    m_link->setVisible(link.has_value());
}

void PavrikHintOverlay::paintEvent(QPaintEvent *) {
    // The picture behind stays dimly visible (black26).
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x42));
}

// QWidget's own handler would ignore the press, and Qt would then offer it to the parent.
void PavrikHintOverlay::mousePressEvent(QMouseEvent *event) {
    // The cover keeps taps from the video below.
    event->accept();
}
