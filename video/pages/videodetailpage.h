#pragma once

#include <QWidget>

class VideoDetailState;

// The video detail page behind "tv/tvPlayer" and "fanschool/detail": one programme or knowledge
// video, chosen by the route's arguments ("itemId" for a knowledge video, else "videoId"). Built
// without arguments of its own; everything lives in its state.
class VideoDetailPage final : public QWidget {
    Q_OBJECT
public:
    explicit VideoDetailPage(QWidget *parent = nullptr);
    ~VideoDetailPage() override;

    [[nodiscard]] VideoDetailState *state() const { return m_state; }

private:
    VideoDetailState *m_state = nullptr;
};
