#pragma once

#include <QFrame>

#include <functional>

// The sign-out confirmation: "提示", "您确定要退出登录？", "取消" and "确定". Either button closes it
// through `close`; "确定" then calls `confirmed`.
class ZLVMineSignOutDialog final : public QFrame {
    Q_OBJECT
public:
    ZLVMineSignOutDialog(std::function<void()> close, std::function<void()> confirmed,
                         QWidget *parent = nullptr);
};
