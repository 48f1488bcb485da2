#pragma once

// A judge of the style sheets a window's widgets carry: every rule of a sheet set on a widget must
// reach that widget or one below it. A rule whose selector names an object or a class that is not
// there (a renamed widget, a class without Q_OBJECT, whose instances report their base class)
// styles nothing, and the look it was written for silently goes. Selectors are read as the toolkit
// reads them: a type matches the class and its subclasses (".Type" the class alone), "#name" the
// object name, "[property]" and "[property=\"value\"]" a property; pseudo-states and sub-controls
// belong to the widget they follow; " " and ">" step to an ancestor and to the parent.
#include "tests/support/zlvlayoutoracle.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zlvstyle {

// One compound selector ("QPushButton#ok[flat=\"true\"]:hover" reduced to its widget part) and how
// it stands to the compound on its right: as any ancestor (' ') or as the parent ('>').
struct Compound {
    QString type; // empty or "*": any class
    bool exactType = false;
    QString name;
    QList<QPair<QString, QString>> properties; // value empty: the property need only be set
    QChar combinator = u' ';
};

// One selector of a rule, its compounds left to right, and the selector's text.
struct Selector {
    std::vector<Compound> compounds;
    QString text;
};

inline QString withoutComments(QString sheet) {
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    sheet.remove(comments);
    return sheet;
}

// `text` split at `separator` where it stands outside brackets, parentheses and quotes.
inline QStringList splitOutside(const QString &text, QChar separator) {
    QStringList parts;
    QString part;
    int depth = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[' || c == u'(') {
            ++depth;
        } else if (c == u']' || c == u')') {
            depth = qMax(0, depth - 1);
        } else if (c == separator && depth == 0) {
            parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    parts << part;
    return parts;
}

inline Compound compoundOf(QString text, QChar combinator) {
    Compound compound;
    compound.combinator = combinator;
    // "::sub-control" and ":pseudo-state" (also ":!state") describe a state or part of the widget.
    static const QRegularExpression attribute(
        QStringLiteral("\\[\\s*([-\\w]+)\\s*(?:[~|]?=\\s*(\"[^\"]*\"|'[^']*'|[^\\]\\s]*))?\\s*\\]"));
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString value = match.captured(2);
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\''))
            value = value.mid(1, value.size() - 2);
        compound.properties.append({match.captured(1), value});
    }
    text.remove(attribute);
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0)
        text.truncate(colon);
    const qsizetype hash = text.indexOf(u'#');
    if (hash >= 0) {
        compound.name = text.mid(hash + 1);
        text.truncate(hash);
    }
    if (text.startsWith(u'.')) {
        compound.exactType = true;
        text.remove(0, 1);
    }
    compound.type = text;
    return compound;
}

inline Selector selectorOf(const QString &text) {
    Selector selector;
    selector.text = text.simplified();
    QString spaced = selector.text;
    spaced.replace(u'>', QStringLiteral(" > "));
    QChar combinator = u' ';
    for (const QString &token : spaced.split(u' ', Qt::SkipEmptyParts)) {
        if (token == QStringLiteral(">")) {
            combinator = u'>';
            continue;
        }
        selector.compounds.push_back(compoundOf(token, combinator));
        combinator = u' ';
    }
    return selector;
}

// The selectors of every rule of `sheet`; a sheet of bare declarations (no braces) styles the
// widget it is set on and has none.
inline std::vector<Selector> selectorsOf(const QString &sheet) {
    std::vector<Selector> selectors;
    const QString text = withoutComments(sheet);
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open);
        for (const QString &one : splitOutside(text.mid(from, open - from), u',')) {
            if (!one.trimmed().isEmpty())
                selectors.push_back(selectorOf(one));
        }
        if (close < 0)
            break;
        from = close + 1;
    }
    return selectors;
}

// The class names the toolkit's style sheets know an object by: its own and its bases' ("::" of a
// namespace written "--").
inline bool isOfType(const QObject *object, const QString &type, bool exact) {
    if (type.isEmpty() || type == QStringLiteral("*"))
        return true;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        QString name = QString::fromLatin1(meta->className());
        name.replace(QStringLiteral("::"), QStringLiteral("--"));
        if (name == type)
            return true;
        if (exact)
            return false;
    }
    return false;
}

inline bool matches(const QObject *object, const Compound &compound) {
    if (!isOfType(object, compound.type, compound.exactType))
        return false;
    if (!compound.name.isEmpty() && object->objectName() != compound.name)
        return false;
    for (const auto &[property, value] : compound.properties) {
        const QVariant held = object->property(property.toLatin1().constData());
        if (!held.isValid() || (!value.isEmpty() && held.toString() != value))
            return false;
    }
    return true;
}

// Whether the compounds before `index` find their ancestors above `object` (which matched the
// compound at `index`).
inline bool ancestorsMatch(const QObject *object, const Selector &selector, std::size_t index) {
    if (index == 0)
        return true;
    const Compound &next = selector.compounds[index];
    const Compound &previous = selector.compounds[index - 1];
    for (const QObject *up = object->parent(); up; up = up->parent()) {
        if (matches(up, previous) && ancestorsMatch(up, selector, index - 1))
            return true;
        if (next.combinator == u'>')
            return false;
    }
    return false;
}

inline bool reaches(const Selector &selector, const QWidget *widget) {
    if (selector.compounds.empty())
        return true;
    const std::size_t last = selector.compounds.size() - 1;
    const auto reachesOne = [&](const QWidget *w) {
        return matches(w, selector.compounds[last]) && ancestorsMatch(w, selector, last);
    };
    if (reachesOne(widget))
        return true;
    const QList<QWidget *> below = widget->findChildren<QWidget *>();
    return std::any_of(below.begin(), below.end(), reachesOne);
}

// Every rule set on a widget under `top` (and on `top`) that reaches no widget, named after the
// widget and the rule.
inline QStringList ruleFaults(const QWidget *top) {
    QStringList faults;
    QList<const QWidget *> widgets{top};
    for (const QWidget *widget : top->findChildren<QWidget *>())
        widgets << widget;
    for (const QWidget *widget : widgets) {
        const QString sheet = widget->styleSheet();
        if (sheet.isEmpty())
            continue;
        for (const Selector &selector : selectorsOf(sheet)) {
            if (!reaches(selector, widget))
                faults << QStringLiteral("the style rule \"%1\" set on %2 styles no widget")
                              .arg(selector.text, zlvlayout::where(widget));
        }
    }
    return faults;
}

} // namespace zlvstyle
