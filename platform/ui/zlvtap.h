#pragma once

class QMouseEvent;
class QRect;
class QWidget;

// The tap of the program's own tap widgets: a left press, then the release inside the widget.
// Qt hands the second press of a double click over as a double-click event, which QWidget's
// default turns into another press; that press starts no tap, so a double click is one tap.
class ZlvTap final {
public:
    // Takes the press; true when it starts a tap.
    bool press(QMouseEvent *event);
    // Takes the release; true when it ends a tap inside `area`.
    bool release(QMouseEvent *event, const QRect &area);
    void cancel() { m_pressed = false; }
    [[nodiscard]] bool isPressed() const { return m_pressed; }

    // The second press of a double click (for widgets that act on the press itself).
    [[nodiscard]] static bool isSecondPress(const QMouseEvent *event);
    // A Qt button (or any other widget) whose action must run once: its double-click events are
    // taken away, so a double click clicks it once.
    static void takeDoubleClickAsOneTap(QWidget *widget);

private:
    bool m_pressed = false;
};
