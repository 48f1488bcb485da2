#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <memory>

class QWidget;

// The logical size of the program's top-level window, for layouts that depend on it.
class ZlvWindow final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static ZlvWindow &instance();
    // Test-only.
    static void resetForTesting();

    // The size override, else the window's size, else the primary screen's available size.
    [[nodiscard]] static QSize size();

    void setWindow(QWidget *window);
    [[nodiscard]] QWidget *window() const { return m_window; }
    // Test-only: pretend the window has this size (an invalid size ends the pretence).
    void setSizeForTesting(const QSize &size);

Q_SIGNALS:
    void resized(const QSize &size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZlvWindow() = default;
    [[nodiscard]] QSize currentSize() const;

    QPointer<QWidget> m_window;
    QSize m_override;
};
