#include "platform/ui/zlvplaintext.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

QLabel *ZlvPlainText::label(const QString &text, QWidget *parent) {
    auto *label = new QLabel(parent);
    setText(label, text);
    return label;
}

void ZlvPlainText::setText(QLabel *label, const QString &text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void ZlvPlainText::setText(QAbstractButton *button, const QString &text) {
    button->setText(escapedMnemonic(text));
}

void ZlvPlainText::setToolTip(QWidget *widget, const QString &text) {
    widget->setToolTip(escapedToolTip(text));
}

QString ZlvPlainText::escapedMnemonic(const QString &text) {
    QString out = text;
    out.replace(u'&', u"&&"_s);
    return out;
}

QString ZlvPlainText::escapedToolTip(const QString &text) {
    if (text.isEmpty())
        return {};
    // Qt guesses the format of a tooltip, so it is made rich text on purpose: the escaped body
    // then shows as written, and pre-wrap keeps its line breaks and runs of blanks.
    return u"<p style=\"white-space:pre-wrap\">"_s + text.toHtmlEscaped() + u"</p>"_s;
}
