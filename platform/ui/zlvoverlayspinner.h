#pragma once

#include <QWidget>

class QVariantAnimation;

// The loading indicator: a white arc turning on a dark rounded box. It only animates while shown.
class ZlvOverlaySpinner final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvOverlaySpinner(QWidget *parent = nullptr);
    ~ZlvOverlaySpinner() override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *m_turn = nullptr;
    int m_angle = 0;
};
