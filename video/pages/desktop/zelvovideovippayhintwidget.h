#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class ZlvSectionTapArea;

// The VIP overlay over the desktop player once the free preview has ended: a blurred, darkened
// picture of what lies beneath, the end-of-preview text, the open-VIP button and, for a user who
// is not signed in, the login line. build() reads the session again (the player view calls it on
// every rebuild while the overlay is up).
class ZelvoVideoVipPayHintWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ZelvoVideoVipPayHintWidget(QWidget *parent = nullptr);
    ~ZelvoVideoVipPayHintWidget() override;

    void build();
    // Captures and blurs what lies beneath again.
    void refreshBackdrop();

    [[nodiscard]] ZlvSectionTapArea *openVipButton() const { return m_button; }
    [[nodiscard]] ZlvSectionTapArea *loginLine() const { return m_login; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void _buildOpenVipHintWidget();
    static void _onOpenVipClick();

    ZlvSectionTapArea *m_button = nullptr;
    ZlvSectionTapArea *m_login = nullptr;
    QImage m_backdrop;
};
