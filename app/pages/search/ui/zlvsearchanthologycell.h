#pragma once

#include "platform/ui/zlvtap.h"

#include <QWidget>
#include <functional>

struct SearchProgramVideo;

// One episode cell of a programme card: its position in the group and, when its video type has
// one, the tag at the top leading corner.
class ZLVSearchAnthologyCell final : public QWidget {
    Q_OBJECT
public:
    ZLVSearchAnthologyCell(int number, const SearchProgramVideo &video, std::function<void()> onTap,
                           QWidget *parent = nullptr);
    ~ZLVSearchAnthologyCell() override;

    [[nodiscard]] int number() const { return m_number; }
    // "" when the tag is hidden.
    [[nodiscard]] QString tagText() const { return m_tagText; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number = 0;
    QString m_tagText;
    QColor m_tagColor;
    std::function<void()> m_onTap;
    ZlvTap m_tap;
};
