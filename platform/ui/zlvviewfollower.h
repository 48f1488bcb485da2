#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QAbstractScrollArea;
class QWidget;

// Follows the view a widget is seen through: the viewport of its nearest enclosing scroll area, or
// its window when there is none. It tells when the part of the widget inside that view may have
// changed: the view scrolled, was shown or changed size, what it scrolls changed size (what lies
// above the widget may have grown), or the widget itself was shown, moved or given another parent
// (the view is found again then). Lists that make widgets only for what can be seen use it.
class ZlvViewFollower final : public QObject {
    Q_OBJECT
public:
    // Owned by `target`.
    explicit ZlvViewFollower(QWidget *target);
    ~ZlvViewFollower() override;

    // Finds the view again; nothing changes when it is the one followed.
    void follow();
    [[nodiscard]] QWidget *view() const { return m_view; }
    // The view's rectangle in the target's coordinates; a null rectangle while there is no view.
    [[nodiscard]] QRect viewRect() const;

Q_SIGNALS:
    void viewMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_scrolled;
};
