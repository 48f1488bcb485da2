#pragma once

#include <QString>

// Where the program's shared files live, found from the running executable so that a copy works
// wherever it was installed. Two layouts hold them, both relative to the executable's folder:
// the build tree keeps executables in bin/ beside share/, an installed copy keeps them in
// lib/<package>/ two levels below the prefix that holds share/.
class ZlvInstallLayout final {
public:
    // The folder share/<name> of the layout the executable runs in; empty when neither has it.
    [[nodiscard]] static QString shareFolder(const QString &name);
    // The same below a given executable folder (tests place copies of their own).
    [[nodiscard]] static QString shareFolder(const QString &name, const QString &executableFolder);
};
