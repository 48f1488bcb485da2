#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

// Collects console lines while it lives; they still reach the console. Lines may come from any
// thread. One capture at a time.
class ZlvConsoleCapture final {
public:
    ZlvConsoleCapture() {
        State &s = state();
        const QMutexLocker locker(&s.mutex);
        s.lines.clear();
        s.types.clear();
        s.previous = qInstallMessageHandler(&ZlvConsoleCapture::handle);
    }
    ~ZlvConsoleCapture() {
        State &s = state();
        const QMutexLocker locker(&s.mutex);
        qInstallMessageHandler(s.previous);
        s.previous = nullptr;
        s.lines.clear();
        s.types.clear();
    }
    ZlvConsoleCapture(const ZlvConsoleCapture &) = delete;
    ZlvConsoleCapture &operator=(const ZlvConsoleCapture &) = delete;

    // The lines so far, oldest first.
    [[nodiscard]] static QStringList lines() {
        State &s = state();
        const QMutexLocker locker(&s.mutex);
        return s.lines;
    }
    // The lines of one kind (debug, info, warning...), oldest first.
    [[nodiscard]] static QStringList linesOf(QtMsgType type) {
        State &s = state();
        const QMutexLocker locker(&s.mutex);
        QStringList found;
        for (qsizetype i = 0; i < s.lines.size(); ++i) {
            if (s.types.at(i) == type)
                found.append(s.lines.at(i));
        }
        return found;
    }
    // Whether some line holds `part`.
    [[nodiscard]] static bool contains(const QString &part) {
        const QStringList all = lines();
        return std::any_of(all.begin(), all.end(), [&](const QString &line) { return line.contains(part); });
    }

private:
    struct State {
        QMutex mutex;
        QStringList lines;
        QList<QtMsgType> types;
        QtMessageHandler previous = nullptr;
    };

    static State &state() {
        static State s;
        return s;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        State &s = state();
        QtMessageHandler previous = nullptr;
        {
            const QMutexLocker locker(&s.mutex);
            s.lines.append(message);
            s.types.append(type);
            previous = s.previous;
        }
        if (previous)
            previous(type, context, message);
    }
};
