#pragma once

#include <QFrame>
#include <QString>
#include <functional>

// TEMPORARY: stands in for the login dialog and the download guide until the account pages land.
// Shows what it stands for and a close button.
class ZLVHomeTemporaryDialog final : public QFrame {
    Q_OBJECT
public:
    // The close button runs `onClose` (when given) and then removes exactly the dialog's own route,
    // whatever lies above it by then.
    ZLVHomeTemporaryDialog(const QString &pageName, std::function<void()> onClose, QWidget *parent = nullptr);
    ~ZLVHomeTemporaryDialog() override;

    [[nodiscard]] const QString &pageName() const { return m_pageName; }
    [[nodiscard]] QSize sizeHint() const override { return {420, 240}; }

private:
    QString m_pageName;
};
