#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A text drawn as a QR code (libqrencode, byte mode, error correction M), as large as fits the
// widget inside the quiet zone, on the background colour (transparent allowed). An empty text or
// one too long for any QR version shows the background alone.
class ZlvQrView final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvQrView(QWidget *parent = nullptr);
    explicit ZlvQrView(const QString &text, QWidget *parent = nullptr);
    ~ZlvQrView() override;

    void setText(const QString &text);
    [[nodiscard]] QString text() const { return m_text; }
    // Clear margin around the code, in pixels.
    void setQuietZone(int pixels);
    [[nodiscard]] int quietZone() const { return m_quietZone; }
    void setColors(const QColor &foreground, const QColor &background);
    [[nodiscard]] QColor foreground() const { return m_foreground; }
    [[nodiscard]] QColor background() const { return m_background; }
    // Rounds the corners of the background.
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal cornerRadius() const { return m_radius; }

    // Modules along one side (21 for version 1), 0 when nothing is encoded.
    [[nodiscard]] int moduleCount() const { return m_modules.width(); }
    [[nodiscard]] bool isDark(int x, int y) const;
    // Where the modules are drawn at the current size.
    [[nodiscard]] QRect codeRect() const;

    [[nodiscard]] QSize sizeHint() const override { return {150, 150}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void encode();

    QString m_text;
    int m_quietZone = 10;
    qreal m_radius = 0;
    QColor m_foreground = Qt::black;
    QColor m_background = Qt::white;
    // One pixel per module, dark modules in the foreground colour.
    QImage m_modules;
};
