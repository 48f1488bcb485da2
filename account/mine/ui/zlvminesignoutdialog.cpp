/*
 * Lays out a white card with a title, a question and two buttons, and turns the clicks into calls
 * of the two functions it was given. The dialog neither closes itself nor knows how signing out
 * works: its creator supplies both, and closing comes before the confirmed action.
 */
#include "account/mine/ui/zlvminesignoutdialog.h"

#include "platform/ui/zlvcardbox.h"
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
    setMinimumWidth(280);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *card = new ZlvCardBox(Qt::white, 4, this);
    fill->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    auto *title = ZlvPlainText::label(u"提示"_s, card);
    title->setStyleSheet(u"color: black; font-size: 20px; font-weight: bold;"_s);
    auto *content = ZlvPlainText::label(u"您确定要退出登录？"_s, card);
    content->setStyleSheet(u"color: #616161; font-size: 16px;"_s);
    column->addWidget(title);
    column->addWidget(content);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    auto *cancel = new QPushButton(u"取消"_s, card);
    cancel->setObjectName(u"mineSignOutCancel"_s);
    auto *confirm = new QPushButton(u"确定"_s, card);
    confirm->setObjectName(u"mineSignOutConfirm"_s);
    for (QPushButton *button : {cancel, confirm}) {
        // Only the text colour differs: grey for the confirming button and blue for cancelling, so
        // the eye is led to staying signed in.
        button->setStyleSheet(u"QPushButton { background: transparent; border: 1px solid #9E9E9E;"
                              " border-radius: 4px; padding: 6px 18px; font-size: 14px; color: %1; }"_s.arg(
                                  button == confirm ? u"grey"_s : u"#2196F3"_s));
        button->setCursor(Qt::PointingHandCursor);
        ZlvTap::takeDoubleClickAsOneTap(button);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // Copies first: closing may take this dialog, and the connection with it, away.
    connect(cancel, &QPushButton::clicked, this, [close] {
        // A lambda's captures live in the connection; the local copy keeps the function alive
        // while it runs, even if it destroys its own dialog.
        const auto closeNow = close;
        closeNow();
    });
    connect(confirm, &QPushButton::clicked, this, [close, confirmed] {
        const auto closeNow = close;
        const auto then = confirmed;
        // From here on the dialog may no longer exist, so only the local copies may be used, and
        // no member.
        closeNow();
        then();
    });
}
