#pragma once

// What labels, buttons and tooltips put on screen, worked out the way Qt renders them, so a test
// can tell a text shown as written from one read as markup or as a shortcut marker.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace zlvshown {

// The characters rich text shows.
inline QString rendered(const QString &html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// QLabel guesses rich text unless told otherwise.
inline bool rendersRich(const QLabel *label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

inline QString labelText(const QLabel *label) {
    return rendersRich(label) ? rendered(label->text()) : label->text();
}

// "&&" shows one "&"; a lone "&" is not shown and underlines the next character.
inline QString buttonText(const QAbstractButton *button) {
    const QString text = button->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The key a button's text binds, as QAbstractButton::setText grabs it; empty for none.
inline QKeySequence buttonShortcut(const QAbstractButton *button) {
    return QKeySequence::mnemonic(button->text());
}

// Tooltips go through a label that guesses rich text.
inline QString toolTipText(const QWidget *widget) {
    const QString tip = widget->toolTip();
    return Qt::mightBeRichText(tip) ? rendered(tip) : tip;
}

} // namespace zlvshown
