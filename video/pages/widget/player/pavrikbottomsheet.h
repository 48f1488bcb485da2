#pragma once

#include "platform/ui/zlvroutetable.h"

#include <QWidget>

// A modal sheet along the bottom edge of the nearest navigator's area, over a dimmed backdrop; a
// tap on the backdrop closes it without a result. The content closes it with a result through
// ZlvNavigator::of(content)->pop(result).
class PavrikBottomSheet final : public QWidget {
    Q_OBJECT
public:
    // Without a navigator nothing shows and `closed` hears an empty result at once.
    static void show(QWidget *context, const std::function<QWidget *(QWidget *parent)> &content,
                     ZlvRouteCallback closed);

    [[nodiscard]] QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit PavrikBottomSheet(QWidget *parent);

    QWidget *m_content = nullptr;
};
