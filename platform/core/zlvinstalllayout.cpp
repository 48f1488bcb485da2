/*
 * Probes the two layouts in a fixed order and returns the first candidate that exists as a
 * directory.
 */
#include "platform/core/zlvinstalllayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ZlvInstallLayout::shareFolder(const QString &name) {
    return shareFolder(name, QCoreApplication::applicationDirPath());
}

QString ZlvInstallLayout::shareFolder(const QString &name, const QString &executableFolder) {
    if (name.isEmpty() || executableFolder.isEmpty())
        return {};
    const QDir folder(executableFolder);
    for (const auto *up : {"../share/", "../../share/"}) {
        // From /opt/x/bin the name "icons" first gives /opt/x/bin/../share/icons, which cleanPath
        // shortens to /opt/x/share/icons.
        const QFileInfo candidate(folder.filePath(QString::fromLatin1(up) + name));
        if (candidate.isDir())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}
