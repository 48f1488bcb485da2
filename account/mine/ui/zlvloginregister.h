#pragma once

#include "account/mine/viewmodel/zlvloginbinding.h"

#include <QWidget>
#include <functional>

class QFrame;
class ZLVBackdropFilterBlur;
class ZlvNavigator;

// The login dialog: a blurred backdrop over the whole window and, centred on it, a black 500 x 400
// box with its own navigator of the three login pages ("/scancode" first, "/phonenumber",
// "/login"; covered pages keep their state) above the row of agreement links. A tap on the backdrop
// and a successful login on any page call `closeCallback`, at most once per dialog; the dialog never
// closes itself.
class ZLVLoginRegister final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxWidth = 500;
    static constexpr int kBoxHeight = 400;

    explicit ZLVLoginRegister(std::function<void()> closeCallback, QWidget *parent = nullptr);
    ~ZLVLoginRegister() override;

    [[nodiscard]] ZLVBackdropFilterBlur *backdrop() const { return m_backdrop; }
    [[nodiscard]] QFrame *box() const { return m_box; }
    [[nodiscard]] ZlvNavigator *navigator() const { return m_navigator; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void close();

    std::function<void()> m_closeCallback;
    // Shared by the three pages: the first login that reaches the dialog is the only one.
    ZLVLoginBinding m_binding;
    ZLVBackdropFilterBlur *m_backdrop = nullptr;
    QFrame *m_box = nullptr;
    ZlvNavigator *m_navigator = nullptr;
};
