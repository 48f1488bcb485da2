#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class ZlvNetworkImage;

// The strip over the top of the home screen's right pane: the back button (shown while the pane
// can go back), the search box that opens "/search" inside the pane, and the avatar, which asks
// for a login without a session token and opens the mine tab with one. A new bar starts afresh:
// back button hidden, search box empty.
class ZLVHomeRigthTopbar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 70;
    static constexpr int kAvatarSize = 34;

    ZLVHomeRigthTopbar(std::function<void()> onMine, std::function<void()> onLogin,
                       QWidget *parent = nullptr);
    ~ZLVHomeRigthTopbar() override;

    [[nodiscard]] bool backButtonVisible() const { return m_backButtonVisible; }
    [[nodiscard]] QPushButton *backButton() const { return m_backButton; }
    [[nodiscard]] QLineEdit *searchBox() const { return m_searchBox; }
    [[nodiscard]] ZlvNetworkImage *avatar() const { return m_avatar; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setBackButtonVisible(bool visible);
    void submitSearch();
    void rebuildAvatar();
    void tapAvatar();

    std::function<void()> m_onMine;
    std::function<void()> m_onLogin;
    bool m_backButtonVisible = false;
    QPushButton *m_backButton = nullptr;
    QLineEdit *m_searchBox = nullptr;
    ZlvNetworkImage *m_avatar = nullptr;
};
