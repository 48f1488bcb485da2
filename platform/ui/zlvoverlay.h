#pragma once

#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvtimer.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class ZlvCardBox;
class ZlvOverlaySpinner;

// The global overlay over the window content: one loading indicator and the 2 s messages, both
// centred. It installs itself as the overlay hub's sink while it lives, so the request pipeline
// drives it without knowing any widget. Neither layer takes mouse input.
class ZlvOverlay final : public QWidget, public ZlvOverlaySink {
    Q_OBJECT
public:
    explicit ZlvOverlay(QWidget *parent = nullptr);
    ~ZlvOverlay() override;

    // Fills the overlay below the indicator and the messages; the overlay takes ownership.
    void setContent(QWidget *content);
    [[nodiscard]] QWidget *content() const { return m_content; }

    // Not counted: any number of shows is undone by one hide.
    void showLoading() override;
    void hideLoading() override;
    // A new message replaces the one showing (and the loading indicator) and runs its own 2 s.
    void showToast(ZlvToastKind kind, const QString &text) override;

    [[nodiscard]] bool isLoadingShown() const;
    [[nodiscard]] bool isMessageShown() const;
    [[nodiscard]] QString messageText() const;
    [[nodiscard]] ZlvToastKind messageKind() const { return m_kind; }

Q_SIGNALS:
    void messageHidden();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_content;
    ZlvOverlaySpinner *m_spinner = nullptr;
    ZlvCardBox *m_message = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    ZlvTimer m_messageTimer;
    ZlvToastKind m_kind = ZlvToastKind::toast;
};
