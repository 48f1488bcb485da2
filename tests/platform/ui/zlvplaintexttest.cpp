// Server and store texts on labels, buttons, tooltips and toasts show the characters they hold.
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvoverlay.h"
#include "tests/support/zlvshowntext.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Texts Qt would otherwise read as markup, entities or shortcut markers.
const QString kTexts[] = {
    u"<b>x</b>"_s,  u"A&B"_s,       u"a && b"_s, u"&"_s,           u"<qt>hi</qt>"_s,
    u"1 < 2 > 0"_s, u"&lt;&amp;"_s, u"x\ny"_s,   u"two  blanks"_s, u"亲子 动画"_s,
};

// Checks that text set through ZlvPlainText, or shown as a toast, appears with exactly the
// characters given. The tests for labels, buttons and tooltips run all of kTexts through one kind
// of widget and compare what the zlvshown helpers read back. The toast test looks through the
// overlay's labels instead.
TEST(ZlvPlainTextTest, LabelsShowTheTextAsWritten) {
    QLabel reused;
    reused.setTextFormat(Qt::RichText);
    for (const QString &text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        // Made without a parent, so the test owns the label and frees it on each pass.
        const std::unique_ptr<QLabel> made(ZlvPlainText::label(text));
        EXPECT_FALSE(zlvshown::rendersRich(made.get()));
        EXPECT_EQ(zlvshown::labelText(made.get()), text);
        // A label made elsewhere, even one set to rich text, is turned plain.
        ZlvPlainText::setText(&reused, text);
        EXPECT_EQ(zlvshown::labelText(&reused), text);
    }
}

TEST(ZlvPlainTextTest, ButtonsShowAmpersandsAndBindNoShortcut) {
    // One button serves all the texts, so a shortcut left over from an earlier one would show up
    // too.
    QPushButton button;
    for (const QString &text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        // Qt takes a single & in button text as a shortcut marker: unescaped, "A&B" would show as
        // AB and bind Alt+B.
        ZlvPlainText::setText(&button, text);
        EXPECT_EQ(zlvshown::buttonText(&button), text);
        EXPECT_TRUE(zlvshown::buttonShortcut(&button).isEmpty());
    }
}

TEST(ZlvPlainTextTest, ToolTipsShowTheTextAsWritten) {
    QWidget widget;
    for (const QString &text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        // Tooltips have no text format property; Qt guesses from the string whether it is rich
        // text.
        ZlvPlainText::setToolTip(&widget, text);
        EXPECT_EQ(zlvshown::toolTipText(&widget), text);
    }
    // An empty tip is how Qt knows to show none, so the null text must not come back wrapped in
    // anything.
    ZlvPlainText::setToolTip(&widget, QString());
    EXPECT_TRUE(widget.toolTip().isEmpty());
}

TEST(ZlvPlainTextTest, ToastsShowTheTextAsWritten) {
    ZlvOverlay overlay;
    overlay.resize(800, 600);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    for (const QString &text : {u"<b>x</b> A&B"_s, u"<img src=x>"_s}) {
        overlay.showToast(ZlvToastKind::error, text);
        const auto labels = overlay.findChildren<QLabel *>();
        const bool shown = std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
            return label->isVisible() && !zlvshown::rendersRich(label) && label->text() == text;
        });
        EXPECT_TRUE(shown) << text.toStdString();
        // Labels without text are let off, since they show nothing in either format.
        for (const QLabel *label : labels)
            EXPECT_FALSE(zlvshown::rendersRich(label) && !label->text().isEmpty());
    }
}

} // namespace
