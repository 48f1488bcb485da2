#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"
#include <QPointer>

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class ZLVScanCodeLoginViewModel;
class ZlvQrView;

// The first page of the login dialog: the login code as a QR code for the phone app, with a cover
// and "点击刷新" once the code has expired, and "其它方式登录" to the SMS-code page. Polling stops
// when the page goes.
class ZLVScanCodeLogin final : public QWidget {
    Q_OBJECT
public:
    // `binding` is the dialog's, shared by its pages.
    ZLVScanCodeLogin(std::function<void()> loginCallback, ZLVLoginBinding binding, QWidget *parent = nullptr);
    ~ZLVScanCodeLogin() override;

    [[nodiscard]] ZLVScanCodeLoginViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] ZlvQrView *qrView() const { return m_qrView; }
    [[nodiscard]] QWidget *expiredCover() const { return m_cover; }
    [[nodiscard]] QPushButton *refreshButton() const { return m_refresh; }
    [[nodiscard]] QPushButton *otherWaysButton() const { return m_otherWays; }
    [[nodiscard]] QLabel *loadingLabel() const { return m_loading; }

private:
    void rebuild();

    std::function<void()> m_loginCallback;
    ZLVScanCodeLoginViewModel *m_viewModel = nullptr;
    // Set the first time a code shows; the page stops its polling through it when it goes.
    QPointer<ZLVScanCodeLoginViewModel> m_loginViewModel;
    QLabel *m_loading = nullptr;
    QWidget *m_content = nullptr;
    ZlvQrView *m_qrView = nullptr;
    QWidget *m_cover = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_otherWays = nullptr;
};
