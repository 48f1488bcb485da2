#pragma once

#include <QObject>

class QWidget;

// The login dialog's black box with its rounded corners, drawn antialiased. The box draws it, and
// so does each black page inside it (the pages slide over one another, so each covers the one
// below), clipped to the box's outline: a widget mask would cut the corners in jagged steps.
class ZLVLoginBoxShape final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 15;
    // The box's object name; pages find their box by it.
    static constexpr const char *kBoxName = "loginBox";

    // Makes `widget` paint itself black within the box's outline (the whole widget outside a box).
    static void paintBlack(QWidget *widget);
    // Paints `widget` black within the box's outline now, from inside its paint event.
    static void paintNow(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
