#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Every text that comes from the service or the store reaches a widget through here, so that it
// shows as the characters it holds: no rich-text guess on labels and tooltips, no "&" read as a
// shortcut marker on buttons.
class ZlvPlainText final {
public:
    ZlvPlainText() = delete;

    // A label that never interprets its text.
    static QLabel *label(const QString &text, QWidget *parent = nullptr);
    static void setText(QLabel *label, const QString &text);
    // "&" shows as "&" and installs no shortcut.
    static void setText(QAbstractButton *button, const QString &text);
    // Tooltips are always rich-text guessed by Qt: the text goes in escaped.
    static void setToolTip(QWidget *widget, const QString &text);

    // The text a button needs to show `text` literally ("A&B" → "A&&B").
    [[nodiscard]] static QString escapedMnemonic(const QString &text);
    // The tooltip text that shows `text` literally.
    [[nodiscard]] static QString escapedToolTip(const QString &text);
};
