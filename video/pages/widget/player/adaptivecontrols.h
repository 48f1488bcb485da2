#pragma once

#include <QWidget>

class PavrikControls;

// The controls for the view theme's target platform: the phone controls on Android, Fuchsia and
// iOS, the desktop controls on Linux, macOS and Windows.
class AdaptiveControls final : public QWidget {
    Q_OBJECT
public:
    explicit AdaptiveControls(QWidget *parent);

    [[nodiscard]] PavrikControls *controls() const { return m_controls; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PavrikControls *m_controls;
};
