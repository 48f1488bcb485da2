// The layout check's judge of style rules: which selectors reach a widget of the sheet's owner
// and which style nothing.
#include "tests/support/zlvstylerules.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// A class without Q_OBJECT: style sheets know its instances by their base class alone.
class PlainTapArea : public QWidget {
public:
    using QWidget::QWidget;
};

TEST(StyleRulesTest, ARuleThatReachesNoWidgetOfItsOwnerIsAFault) {
    QWidget owner;
    owner.setObjectName(u"owner"_s);
    auto *button = new QPushButton(&owner);
    button->setObjectName(u"ok"_s);
    button->setFlat(true);
    auto *label = new QLabel(button);
    label->setObjectName(u"caption"_s);
    new PlainTapArea(&owner);
    auto *scroll = new QScrollArea(&owner);

    const struct {
        const char *sheet;
        bool styles;
    } cases[] = {
        {"color: red;", true}, // bare declarations style the owner
        {"#owner { background: white; }", true},
        {"QPushButton#ok:hover { color: red; } QPushButton::menu-indicator { width: 0; }", true},
        {"QAbstractButton[flat=\"true\"] { border: none; }", true},
        {"QPushButton[flat=\"false\"] { border: none; }", false},
        {".QAbstractButton { border: none; }", false}, // the class alone, not its subclasses
        {"#ok > QLabel#caption, QWidget QLabel { color: red; }", true},
        {"#owner > QLabel { color: red; }", false}, // the label is the button's child
        {"/* #gone { } */ QScrollBar:vertical { width: 8px; }", true},
        {"QToolButton { border: none; }", false},
        {"PlainTapArea { background: white; }", false},
        {"#renamed { background: white; }", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        owner.setStyleSheet(QString::fromLatin1(c.sheet));
        const QStringList faults = zlvstyle::ruleFaults(&owner);
        EXPECT_EQ(faults.isEmpty(), c.styles) << faults.join(u"\n"_s).toStdString();
    }
    // The fault names the rule and the widget it is set on.
    owner.setStyleSheet({});
    scroll->setStyleSheet(u"QScrollArea, QLabel { border: none; }"_s);
    const QStringList faults = zlvstyle::ruleFaults(&owner);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.front().contains(u"\"QLabel\""_s)) << faults.front().toStdString();
    EXPECT_TRUE(faults.front().contains(u"QScrollArea"_s)) << faults.front().toStdString();
}

} // namespace
