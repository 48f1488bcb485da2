#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class ZlvGradientBox;

// The cover the phone controls put over the whole player when a video must not go on: a dim
// layer with a message, one big button and, for a signed-out user, a login link.
class PavrikHintOverlay final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor buttonTop;
        QColor buttonBottom;
        QColor buttonText;
    };

    PavrikHintOverlay(const QString &buttonText, const Look &look, QWidget *parent = nullptr);

    void setMessage(const QString &message);
    // None hides the link.
    void setLink(const std::optional<QString> &link);

    [[nodiscard]] QString message() const;
    [[nodiscard]] QPushButton *button() const { return m_button; }
    [[nodiscard]] QPushButton *link() const { return m_link; }

Q_SIGNALS:
    void buttonClicked();
    void linkClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_message;
    QPushButton *m_button;
    QPushButton *m_link;
};
