/*
 * An instance replaces Qt's message handler and its destructor puts the former one back, so nested
 * instances must end in reverse order of creation.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what the code under test writes to the console while it lives.
class ZlvConsoleCapture final {
public:
    ZlvConsoleCapture()
        : m_previous(qInstallMessageHandler(&ZlvConsoleCapture::handle)) {
        lines().clear();
    }
    ~ZlvConsoleCapture() { qInstallMessageHandler(m_previous); }
    ZlvConsoleCapture(const ZlvConsoleCapture &) = delete;
    ZlvConsoleCapture &operator=(const ZlvConsoleCapture &) = delete;

    // Static because Qt's handler is a plain function without an instance; the constructor empties
    // the list, so lines from an earlier capture do not linger.
    [[nodiscard]] static QStringList &lines() {
        static QStringList captured;
        return captured;
    }
    [[nodiscard]] bool contains(const QString &text) const {
        for (const auto &line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) {
        lines().append(message);
    }

    QtMessageHandler m_previous;
};
