#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class ZLVBackdropFilterBlur;
class ZlvQrView;

// The download guide of destinations the desktop client does not have: a blurred backdrop over the
// whole window and a black 420 x 420 box with the QR code of the app download page on its picture
// and the invitation to continue on a phone or tablet. A tap on the backdrop closes the guide.
class ZLVDownloadGuide final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxSize = 420;
    static inline const QString kPicture = QStringLiteral("assets/images/qrcode-bg.png");
    static inline const QString kText = QStringLiteral("该功能使用手机或Pad体验更佳\n扫描二维码");

    explicit ZLVDownloadGuide(QWidget *parent = nullptr);
    ~ZLVDownloadGuide() override;

    // "https://" + the web host + "/app/download/".
    [[nodiscard]] static QString downloadAddress();

    [[nodiscard]] ZLVBackdropFilterBlur *backdrop() const { return m_backdrop; }
    [[nodiscard]] QFrame *box() const { return m_box; }
    [[nodiscard]] QLabel *picture() const { return m_picture; }
    [[nodiscard]] ZlvQrView *qrView() const { return m_qrView; }
    [[nodiscard]] QLabel *textLabel() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void close();

    ZLVBackdropFilterBlur *m_backdrop = nullptr;
    QFrame *m_box = nullptr;
    QLabel *m_picture = nullptr;
    ZlvQrView *m_qrView = nullptr;
    QLabel *m_text = nullptr;
};
