#include "account/mine/ui/zlvminesignoutdialog.h"

#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMineSignOutDialog::ZLVMineSignOutDialog(std::function<void()> close, std::function<void()> confirmed,
                                           QWidget *parent)
    : QFrame(parent) {
    setObjectName(u"mineSignOutDialog"_s);
    setStyleSheet(u"#mineSignOutDialog { background: white; border-radius: 4px; }"
                  "QPushButton { background: transparent; border: 1px solid #9E9E9E; border-radius: 4px;"
                  " padding: 6px 18px; font-size: 14px; color: #2196F3; }"
                  "QPushButton#mineSignOutConfirm { color: grey; }"_s);
    setMinimumWidth(280);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    auto *title = ZlvPlainText::label(u"提示"_s, this);
    title->setStyleSheet(u"color: black; font-size: 20px; font-weight: bold;"_s);
    auto *content = ZlvPlainText::label(u"您确定要退出登录？"_s, this);
    content->setStyleSheet(u"color: #616161; font-size: 16px;"_s);
    column->addWidget(title);
    column->addWidget(content);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"mineSignOutCancel"_s);
    auto *confirm = new QPushButton(u"确定"_s, this);
    confirm->setObjectName(u"mineSignOutConfirm"_s);
    for (QPushButton *button : {cancel, confirm}) {
        button->setCursor(Qt::PointingHandCursor);
        ZlvTap::takeDoubleClickAsOneTap(button);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // Copies first: closing may take this dialog, and the connection with it, away.
    connect(cancel, &QPushButton::clicked, this, [close] {
        const auto closeNow = close;
        closeNow();
    });
    connect(confirm, &QPushButton::clicked, this, [close, confirmed] {
        const auto closeNow = close;
        const auto then = confirmed;
        closeNow();
        then();
    });
}
