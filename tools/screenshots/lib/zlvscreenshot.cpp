/*
 * Turns one line of a shot list into a ZlvScreenShot, or into nothing plus an error text.
 * ZlvScreenShot::parse walks the trimmed line once from left to right: it cuts out args= as a
 * whole JSON value with jsonEnd, takes the first other field as the name and hands the rest to
 * readField, which fills the shot piece by piece. Flags may stand on either side of the window
 * size, while an action is accepted only once the size or "first" is known. The first bad field
 * ends the parse through fail.
 */
#include "tools/screenshots/lib/zlvscreenshot.h"

#include "platform/services/zlvjsontext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Where the JSON value starting at `from` ends (one past it), or -1: brackets are counted outside
// strings, so blanks and brackets inside texts are part of the value.
qsizetype jsonEnd(const QString &line, qsizetype from) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"')
            inString = true;
        else if (c == u'{' || c == u'[')
            ++depth;
        else if (c == u'}' || c == u']') {
            // For {"a":[1]} the depth goes 1, 2, 1, 0, and the value stops right after the last
            // brace.
            if (--depth == 0)
                return i + 1;
        } else if (depth == 0 && c.isSpace())
            return i;
    }
    // Reached by a bare value such as 5 at the end of the line; a bracket or string still open
    // gives -1.
    return depth == 0 && !inString ? line.size() : -1;
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool fail(QString *error, const QString &text) {
    if (error)
        *error = text;
    return false;
}

// Applies one field to the shot. The order of the tests matters: flags, scale= and screen= come
// before the size test, so "home end 1280x800" is accepted, and whatever else arrives before a
// size is known must be that size.
bool readField(ZlvScreenShot &shot, const QString &field, QString *error) {
    static const QRegularExpression sizeForm(u"^(\\d{2,5})x(\\d{2,5})$"_s);
    if (field == u"end"_s) {
        shot.scrollToEnd = true;
        return true;
    }
    if (field == u"signed-in"_s) {
        shot.signedIn = true;
        return true;
    }
    if (field == u"maximized"_s) {
        shot.maximized = true;
        return true;
    }
    // Once a size or "first" is set, another "first" falls through to the unknown field error.
    if (shot.size.isEmpty() && !shot.firstWindow && field == u"first"_s) {
        shot.firstWindow = true;
        return true;
    }
    if (field.startsWith(u"scale="_s)) {
        bool ok = false;
        const double scale = field.mid(6).toDouble(&ok);
        if (!ok || scale < 0.5 || scale > 4)
            return fail(error, u"scale= needs a factor from 0.5 to 4, not "_s + field.mid(6));
        shot.scale = scale;
        return true;
    }
    if (field.startsWith(u"screen="_s)) {
        const auto screen = sizeForm.match(field.mid(7));
        if (!screen.hasMatch())
            return fail(error, u"screen= needs a size such as 1366x768, not "_s + field.mid(7));
        shot.screen = QSize(screen.captured(1).toInt(), screen.captured(2).toInt());
        return true;
    }
    if (shot.size.isEmpty() && !shot.firstWindow) {
        const auto size = sizeForm.match(field);
        if (!size.hasMatch())
            return fail(error, u"a window size such as 1280x800 (or first) comes second, not "_s + field);
        shot.size = QSize(size.captured(1).toInt(), size.captured(2).toInt());
        return true;
    }
    // Without '=' the index is -1, so key and value both hold the whole field; the equals <= 0
    // test below then keeps it from matching an action.
    const qsizetype equals = field.indexOf(u'=');
    const QString key = field.left(equals);
    QString value = field.mid(equals + 1);
    // A value in double quotes may hold blanks (a card title such as "小猪佩奇 第九季").
    if (value.startsWith(u'"')) {
        // Exactly two quotes, at the two ends: "A B" gives A B, while "A"B" is refused.
        if (value.size() < 2 || !value.endsWith(u'"') || value.count(u'"') != 2)
            return fail(error, key + u"= has no closing quote: "_s + field);
        value = value.mid(1, value.size() - 2);
    }
    using Action = ZlvScreenShot::Action;
    const std::pair<const char16_t *, Action> actions[] = {{u"tab", Action::tab},
                                                           {u"click", Action::click},
                                                           {u"route", Action::route},
                                                           {u"window-route", Action::windowRoute},
                                                           {u"post", Action::post}};
    for (const auto &[word, action] : actions) {
        if (equals <= 0 || key != QStringView(word))
            continue;
        if (shot.action != Action::none)
            return fail(error, u"one action per shot: "_s + field);
        if (value.isEmpty())
            return fail(error, key + u" needs a value"_s);
        // The slash needs a tab title before it: Home/Intro passes, /Intro has its slash at index
        // 0 and fails.
        if (action == Action::click && value.indexOf(u'/') <= 0)
            return fail(error, u"click= needs <tab>/<text>, not "_s + value);
        shot.action = action;
        shot.target = value;
        return true;
    }
    return fail(error, u"unknown field "_s + field);
}
} // namespace

// The error text is what tells a bad line from a skipped one, so it is cleared first and a caller
// may reuse the same string.
std::optional<ZlvScreenShot> ZlvScreenShot::parse(const QString &line, QString *error) {
    if (error)
        error->clear();
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(u'#'))
        return std::nullopt;
    static const QRegularExpression nameForm(u"^[A-Za-z0-9._-]+$"_s);
    ZlvScreenShot shot;
    qsizetype at = 0;
    bool first = true;
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        if (at >= text.size())
            break;
        // Taken before the general field split, because JSON may hold blanks outside quotes and
        // escaped quotes inside them, where that split would cut in the wrong place.
        if (QStringView(text).mid(at).startsWith(u"args=")) {
            const qsizetype start = at + 5;
            const qsizetype end = jsonEnd(text, start);
            const std::string json = end < 0 ? std::string() : text.mid(start, end - start).toStdString();
            const std::optional<ZlvJson> parsed = end < 0 ? std::nullopt : ZlvJsonText::parse(json);
            if (!parsed) {
                fail(error, u"args= holds no JSON value"_s);
                return std::nullopt;
            }
            shot.arguments = *parsed;
            at = end;
            continue;
        }
        // A field ends at a blank outside double quotes.
        qsizetype end = at;
        bool quoted = false;
        // Each quote flips the flag, so tab="A B" stays one field; an unclosed quote takes in the
        // rest of the line.
        while (end < text.size() && (quoted || !text.at(end).isSpace())) {
            if (text.at(end) == u'"')
                quoted = !quoted;
            ++end;
        }
        const QString field = text.mid(at, end - at);
        at = end;
        if (first) {
            first = false;
            if (!nameForm.match(field).hasMatch()) {
                fail(error, u"the name (letters, digits, '.', '_', '-') comes first, not "_s + field);
                return std::nullopt;
            }
            shot.name = field;
            continue;
        }
        if (!readField(shot, field, error))
            return std::nullopt;
    }
    // Catches lines that hold a name and flags but no size, such as "home end".
    if (shot.size.isEmpty() && !shot.firstWindow) {
        fail(error, u"no window size"_s);
        return std::nullopt;
    }
    return shot;
}
