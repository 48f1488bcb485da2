#pragma once

#include "account/mine/viewmodel/zlvzelvocoinssigninitem.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;
class QStackedLayout;
class ZLVPopSigninSuccessHint;
class ZLVZelvoCoinsTaskCenterViewModel;
struct ZlvZelvoCoinsTaskListModel;

// The coins task centre (route "zelvocoinstaskcenter"): the balance, this week's sign-in days,
// today's tasks and the server-configured buttons; the success popup after a sign-in.
class ZLVZelvoCoinsTaskCenterPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kPageName = QStringLiteral("ZLVZelvoCoinsTaskCenterPage");

    explicit ZLVZelvoCoinsTaskCenterPage(QWidget *parent = nullptr);
    ~ZLVZelvoCoinsTaskCenterPage() override;

    [[nodiscard]] ZLVZelvoCoinsTaskCenterViewModel *viewModel() const { return m_viewModel.get(); }
    [[nodiscard]] bool showSigninSuccess() const { return m_showSigninSuccess; }
    [[nodiscard]] const std::optional<ZlvZelvoCoinsSigninItem> &tomorrowItem() const {
        return m_tomorrowItem;
    }
    // Lies over the whole window while the page shows.
    [[nodiscard]] ZLVPopSigninSuccessHint *popup() const;

    // What the taps do.
    void tapSigninDay(const ZlvZelvoCoinsSigninItem &item);
    void tapTask(const ZlvZelvoCoinsTaskListModel &task);
    void openDetail();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuild();
    void showPopup();
    // Shows the popup while the page shows and has not left its navigator.
    void placePopup();
    [[nodiscard]] QWidget *buildBody();
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildSigninCell(const ZlvZelvoCoinsSigninItem &item);
    [[nodiscard]] QWidget *buildTasks();
    [[nodiscard]] QWidget *buildTaskRow(const ZlvZelvoCoinsTaskListModel &task);

    std::unique_ptr<ZLVZelvoCoinsTaskCenterViewModel> m_viewModel;
    bool m_showSigninSuccess = false;
    std::optional<ZlvZelvoCoinsSigninItem> m_tomorrowItem;
    QWidget *m_frame = nullptr;
    QScrollArea *m_scroll = nullptr;
    // In the window's root navigator, which owns it until the page drops it.
    QPointer<ZLVPopSigninSuccessHint> m_popup;
};
